// The main window's Set COM and FW Update commands, through their modal dialogs.
#include "link/ui/link_ui_test_support.h"

#include "link/ui/com_set_dlg.h"
#include "link/ui/update_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs `act` on the modal dialog of type T once it is up.
template <class T, class Act> void WhenModal(Act act) {
    // Call this before the command that opens the dialog: that command blocks in the dialog's own
    // event loop, and the timer fires from there. `act` has to close the dialog, or the command
    // never returns.
    QTimer::singleShot(0, [act] {
        T* dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<T*>(QApplication::activeModalWidget())); }))
            qFatal("the dialog did not open");
        act(*dialog);
    });
}

} // namespace

class LinkCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void setComPicksTheSimulatorsPort();
    void fwUpdateKeepsTheFileInTheIni();
};

void LinkCommandsTest::setComPicksTheSimulatorsPort() {
    ConfigFolder config;
    auto sim = StartSim(7);
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    QCOMPARE(window->comPort, 1);
    int index = -1;
    WhenModal<CComSet>([&](CComSet& dialog) {
        // Looks the row up by the COM number kept as item data, since the missing COM1 entry
        // shifts the indexes.
        index = dialog.portBox()->findData(7);
        dialog.portBox()->setCurrentIndex(index);
        dialog.findChild<QPushButton*>("okButton")->click();
    });
    window->OnSetCom();
    // Checked out here because a failing QVERIFY inside the lambda would return from the lambda
    // only.
    QVERIFY(index >= 0);
    QCOMPARE(window->comPort, 7);
    // Destroying the window writes the ini, so the file is read only after this.
    window.reset();
    QVERIFY(config.folder.ReadText("TQ-7440.ini").contains("COM_PORT=7\n"));
}

void LinkCommandsTest::fwUpdateKeepsTheFileInTheIni() {
    ConfigFolder config;
    // One record of four data bytes, 01 02 03 04, at address 0, then the end record. The checksum
    // F2 brings the record's byte sum to zero.
    config.folder.WriteText("fw.hex", ":0400000001020304F2\r\n:00000001FF\r\n");
    const QString path = QString::fromStdString(config.Path("fw.hex"));
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    // The path the scripted file prompt hands back when Read File is clicked.
    prompts.files = {path};
    QString label;
    WhenModal<CUpdate>([&](CUpdate& dialog) {
        dialog.readFileButton()->click();
        label = dialog.fileLabel()->text();
        dialog.exitButton()->click();
    });
    window->OnFwUpdate();
    QCOMPARE(label, QStringLiteral("FILE : ") + path);
    // Offset 3 holds the fourth data byte, which shows that the file was parsed and not just
    // named.
    QCOMPARE(window->radioLink.firmware[3], std::uint8_t{0x04});
    window.reset();
    QVERIFY(config.folder.ReadText("TQ-7440.ini").contains("FW=" + path.toUtf8() + "\n"));
}

QTEST_MAIN(LinkCommandsTest)
#include "link_commands_test.moc"
