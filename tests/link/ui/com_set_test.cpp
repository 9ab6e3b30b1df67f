// The Communication Setting dialog: the list of ports, the selection, what OK and Cancel store,
// and the keys it ignores.
#include "link/ui/link_ui_test_support.h"

#include "link/ports_posix.h"
#include "link/ui/com_set_dlg.h"

#include <QComboBox>
#include <QPushButton>

// Builds CComSet dialogs over port lists and drives them without exec(), through the port box and
// the OK and Cancel buttons found by object name. Each dialog is given a local comPort as the
// current number, and the tests read that variable afterwards to see what was stored. One test
// gets its list from DiscoverPorts and a running simulator; the others make PortInfo values by
// hand, so they need no devices. The table-driven test carries whole port lists as a column, which
// is why the vector is declared as a metatype.
Q_DECLARE_METATYPE(std::vector<PortInfo>)

namespace {

// Takes the texts in row order, so a comparison checks the order and the absence of extra rows as
// well as the wording.
QStringList Items(const CComSet& dialog) {
    QStringList items;
    for (int i = 0; i < dialog.portBox()->count(); ++i)
        items << dialog.portBox()->itemText(i);
    return items;
}

// Without a name the list text has no parenthesised part, and the empty details leave only the
// device line in the tooltip.
PortInfo Port(std::uint16_t com, std::string device, std::string name = {}) {
    return PortInfo{com, std::move(device), std::move(name), {}};
}

} // namespace

class ComSetTest : public QObject {
    Q_OBJECT
  private slots:
    void listsTheSimulatorFoundInPortsAndStoresIt();
    void listSelectionAndOk_data();
    void listSelectionAndOk();
    void detailsInTooltipsAndAccessibleDescriptions();
    void foreignTextIsEscaped();
    void cancelStoresNothing();
    void enterAndEscapeDoNothing();
};

void ComSetTest::listsTheSimulatorFoundInPortsAndStoresIt() {
    // Must come before StartSim: it sets the environment variables that decide which folder the
    // simulator registers its COM number in.
    ConfigFolder config;
    auto sim = StartSim(7);
    TestFolder noDevices; // an empty sysfs: only the ports/ links count
    const std::vector<PortInfo> ports =
        DiscoverPorts(config.folder.dir.path().toStdString(), noDevices.dir.path().toStdString());
    // A number other than the simulator's 7, so that storing 7 later can only come from the choice
    // made in the box.
    std::uint16_t comPort = 1;
    CComSet dialog(comPort, ports);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Communication Setting"));
    // COM1 is not there: shown as missing, first.
    QCOMPARE(
        Items(dialog),
        (QStringList{QStringLiteral("COM1: not present"),
                     QStringLiteral("COM7  %1  (pseudo-terminal)").arg(QString::fromStdString(sim->pty()))}));
    QCOMPARE(dialog.portBox()->currentIndex(), 0);
    // The missing COM1 takes index 0 and pushes the simulator's port to index 1.
    dialog.portBox()->setCurrentIndex(1);
    dialog.findChild<QPushButton*>("okButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(comPort, 7);
}

// Qt Test runs this first, then calls listSelectionAndOk once for each row. "selected" and
// "choose" are indexes in the box, while "current" and "stored" are COM numbers.
void ComSetTest::listSelectionAndOk_data() {
    QTest::addColumn<std::vector<PortInfo>>("ports");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("choose"); // index chosen before OK; -1 leaves the selection alone
    QTest::addColumn<int>("stored");

    const std::vector<PortInfo> two{Port(3, "/dev/ttyUSB2", "FTDI FT232R USB UART"),
                                    Port(10, "/dev/ttyUSB9")};
    QTest::newRow("current port selected, OK keeps it")
        << two << 10 << QStringList{"COM3  /dev/ttyUSB2  (FTDI FT232R USB UART)", "COM10  /dev/ttyUSB9"} << 1
        << -1 << 10;
    QTest::newRow("another port chosen")
        << two << 10 << QStringList{"COM3  /dev/ttyUSB2  (FTDI FT232R USB UART)", "COM10  /dev/ttyUSB9"} << 1
        << 0 << 3;
    // COM12 is not in the list, so an entry for it goes in front and is selected. OK without a
    // choice must keep 12 and not fall back to the first real port.
    QTest::newRow("current port absent: shown as missing, OK keeps it")
        << two << 12
        << QStringList{"COM12: not present", "COM3  /dev/ttyUSB2  (FTDI FT232R USB UART)",
                       "COM10  /dev/ttyUSB9"}
        << 0 << -1 << 12;
    // The extra entry moves the real ports down by one: index 2 is COM10 here, where it was index
    // 1 in the rows above.
    QTest::newRow("current port absent, another chosen")
        << two << 12
        << QStringList{"COM12: not present", "COM3  /dev/ttyUSB2  (FTDI FT232R USB UART)",
                       "COM10  /dev/ttyUSB9"}
        << 0 << 2 << 10;
    QTest::newRow("no ports: the missing one alone, OK keeps the number")
        << std::vector<PortInfo>{} << 5 << QStringList{"COM5: not present"} << 0 << -1 << 5;
    // The second COM3 is dropped and the first one's device is kept, so COM1 moves up from
    // position 3 to index 2. Nothing is sorted: COM65 stays first.
    QTest::newRow("each name once, in the order found")
        << std::vector<PortInfo>{Port(65, "/dev/ttyS0"), Port(3, "/dev/ttyUSB2"), Port(3, "/dev/pts/4"),
                                 Port(1, "/dev/ttyUSB0")}
        << 3 << QStringList{"COM65  /dev/ttyS0", "COM3  /dev/ttyUSB2", "COM1  /dev/ttyUSB0"} << 1 << 2 << 1;
}

void ComSetTest::listSelectionAndOk() {
    QFETCH(std::vector<PortInfo>, ports);
    QFETCH(int, current);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(int, choose);
    QFETCH(int, stored);
    std::uint16_t comPort = static_cast<std::uint16_t>(current);
    CComSet dialog(comPort, ports);
    QCOMPARE(Items(dialog), items);
    QCOMPARE(dialog.portBox()->currentIndex(), selected);
    if (selected < 0)
        QVERIFY(dialog.portBox()->currentText().isEmpty());
    if (choose >= 0)
        dialog.portBox()->setCurrentIndex(choose);
    dialog.findChild<QPushButton*>("okButton")->click();
    QCOMPARE(int(comPort), stored);
}

void ComSetTest::detailsInTooltipsAndAccessibleDescriptions() {
    PortInfo ftdi = Port(5, "/dev/ttyUSB0", "FTDI FT232R USB UART");
    ftdi.details.vendorId = "0403";
    ftdi.details.productId = "6001";
    ftdi.details.manufacturer = "FTDI";
    ftdi.details.product = "FT232R USB UART";
    ftdi.details.serialNumber = "A1B2C3";
    ftdi.details.driver = "ftdi_sio";
    ftdi.details.byIdPath = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0";
    ftdi.details.latencyTimerMs = 16;
    // COM65 is the second port, so the box opens on index 1 and the later switch to index 0 is a
    // real change.
    std::uint16_t comPort = 65;
    CComSet dialog(comPort, {ftdi, Port(65, "/dev/ttyS0")});
    QComboBox* box = dialog.portBox();
    const QString ftdiLines =
        QStringLiteral("Device: /dev/ttyUSB0\n"
                       "Stable path: /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0\n"
                       "USB id: 0403:6001\n"
                       "Manufacturer: FTDI\n"
                       "Product: FT232R USB UART\n"
                       "Serial number: A1B2C3\n"
                       "Driver: ftdi_sio\n"
                       "Latency timer: 16 ms");
    QCOMPARE(box->itemData(0, Qt::ToolTipRole).toString(), ftdiLines);
    // The same lines as the tooltip, joined with "; " in place of line breaks.
    QCOMPARE(box->itemData(0, Qt::AccessibleDescriptionRole).toString(),
             QString(ftdiLines).replace(QLatin1Char('\n'), QStringLiteral("; ")));
    QCOMPARE(box->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Device: /dev/ttyS0"));
    // The closed box describes the port it shows, and follows the choice.
    QCOMPARE(box->toolTip(), QStringLiteral("Device: /dev/ttyS0"));
    QCOMPARE(box->accessibleDescription(), QStringLiteral("Device: /dev/ttyS0"));
    box->setCurrentIndex(0);
    QCOMPARE(box->toolTip(), ftdiLines);
    QCOMPARE(box->accessibleDescription(),
             QString(ftdiLines).replace(QLatin1Char('\n'), QStringLiteral("; ")));
    QCOMPARE(box->accessibleName(), QStringLiteral("Com Port"));
}

// A name or path with a newline would add a line to the tooltip that looks like a detail.
void ComSetTest::foreignTextIsEscaped() {
    // The newline would forge a "Driver" line; the tab and the escape character stand for other
    // control characters, in both the path and the name.
    PortInfo port = Port(4, "/dev/odd\nDriver: fake", "Maker\tX\x1b[1m");
    port.details.vendorId = "0403";
    port.details.productId = "6001";
    port.details.manufacturer = "Maker\tX\x1b[1m";
    std::uint16_t comPort = 4;
    CComSet dialog(comPort, {port});
    QComboBox* box = dialog.portBox();
    QCOMPARE(box->itemText(0), QStringLiteral("COM4  /dev/odd\\nDriver: fake  (Maker\\tX\\x1b[1m)"));
    // The only real line breaks left are the two that separate the details; those from the device
    // text appear as a backslash and a letter.
    QCOMPARE(box->itemData(0, Qt::ToolTipRole).toString(),
             QStringLiteral(
                 "Device: /dev/odd\\nDriver: fake\nUSB id: 0403:6001\nManufacturer: Maker\\tX\\x1b[1m"));
}

void ComSetTest::cancelStoresNothing() {
    std::uint16_t comPort = 3;
    CComSet dialog(comPort, {Port(3, "/dev/ttyUSB2"), Port(4, "/dev/ttyUSB3")});
    // Moves to COM4 first, so a dialog that stored on Cancel would leave 4 in comPort.
    dialog.portBox()->setCurrentIndex(1);
    dialog.findChild<QPushButton*>("cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(comPort, 3);
}

// QDialog by default presses a default button on Enter and rejects on Escape; this dialog must do
// neither, whichever widget has the focus.
void ComSetTest::enterAndEscapeDoNothing() {
    std::uint16_t comPort = 3;
    CComSet dialog(comPort, {Port(3, "/dev/ttyUSB2"), Port(4, "/dev/ttyUSB3")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With COM4 chosen but not stored, a key that acted as OK would change comPort to 4.
    dialog.portBox()->setCurrentIndex(1);
    QList<QWidget*> targets{&dialog, dialog.portBox(), dialog.findChild<QPushButton*>("okButton"),
                            dialog.findChild<QPushButton*>("cancelButton")};
    for (QWidget* target : targets) {
        target->setFocus();
        // Return is the main key and Enter the keypad one; Qt gives them separate codes.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
        // Accepting or rejecting would hide the dialog. The object name tells which target let a
        // key through.
        QVERIFY2(dialog.isVisible(), qPrintable(target->objectName()));
    }
    QCOMPARE(comPort, 3);
}

QTEST_MAIN(ComSetTest)
#include "com_set_test.moc"
