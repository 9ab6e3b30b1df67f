// What the main window's Read From Radio shows under "Comm Open Error": the COM name and the
// reason with what to do, from the same diagnosis the command-line tool prints.
#include "link/ui/link_ui_test_support.h"

#include <QFile>
#include <filesystem>
#include <unistd.h>

class OpenErrorDetailTest : public QObject {
    Q_OBJECT
  private slots:
    void busyPortNamesTheProgramThatHoldsIt();
    void missingDeviceListsThePortsPresent();

  private:
    // Read From Radio, confirmed; the detail of the error box that follows.
    QString ReadAndTakeTheDetail(const ConfigFolder& config, std::uint16_t comPort);
};

QString OpenErrorDetailTest::ReadAndTakeTheDetail(const ConfigFolder& config, std::uint16_t comPort) {
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, config.folder);
    window->comPort = comPort;
    prompts.answers = {UserPrompts::Answer::Yes};
    window->OnReadFromRadio();
    if (prompts.Kinds() != QStringList{"confirm", "error"} || prompts.shown[1].text != "Comm Open Error")
        return {};
    return prompts.shown[1].detail;
}

void OpenErrorDetailTest::busyPortNamesTheProgramThatHoldsIt() {
    ConfigFolder config;
    auto sim = StartSim(3);
    CComm holder; // this test holds the radio's port
    QVERIFY(holder.Open(sim->pty()));
    QFile comm(QStringLiteral("/proc/self/comm"));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    const QString us = QString::fromUtf8(comm.readAll()).trimmed();
    const QString detail = ReadAndTakeTheDetail(config, 3);
    const QString start =
        QStringLiteral("COM3: %1: the port is held by ").arg(QString::fromStdString(sim->pty()));
    QVERIFY2(detail.startsWith(start), qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("%1 (pid %2)").arg(us).arg(getpid())), qPrintable(detail));
    QVERIFY2(detail.endsWith(QStringLiteral("Close that program and try again.")), qPrintable(detail));
}

void OpenErrorDetailTest::missingDeviceListsThePortsPresent() {
    ConfigFolder config;
    auto sim = StartSim(3);
    const std::string gone = config.Path("ttyUSB-unplugged");
    std::filesystem::create_symlink(gone, config.Path("ports/com9"));
    const QString detail = ReadAndTakeTheDetail(config, 9);
    // The simulator is one of the ports present.
    QVERIFY2(
        detail.startsWith(
            QStringLiteral("COM9: %1: no such device. Ports present: ").arg(QString::fromStdString(gone))),
        qPrintable(detail));
    QVERIFY2(
        detail.contains(QStringLiteral("COM3 %1 (pseudo-terminal)").arg(QString::fromStdString(sim->pty()))),
        qPrintable(detail));
}

QTEST_MAIN(OpenErrorDetailTest)
#include "open_error_detail_test.moc"
