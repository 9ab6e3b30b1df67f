// The Communication Setting dialog over the ports Windows reports. Under Wine those are the ports
// mapped in HKLM\Software\Wine\Ports (tools/windows/test-windows.sh maps one to the simulator's
// pseudo-terminal before the tests run): each is listed with its Windows device and can be chosen.
// No port is opened.
#include "files/utf16_win.h"
#include "link/ports.h"
#include "link/ports_win.h"
#include "link/ui/com_set_dlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <windows.h>

namespace {

bool UnderWine() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Wine", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The COM numbers Wine is told to map, read from its own registry key.
std::vector<unsigned> WineMappedPorts() {
    std::vector<unsigned> coms;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Wine\\Ports", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return coms;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD size = static_cast<DWORD>(std::size(name));
        if (RegEnumValueW(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (const unsigned com = ComNumberOfName(Utf8(name)))
            coms.push_back(com);
    }
    RegCloseKey(key);
    return coms;
}

} // namespace

class ComSetWinTest : public QObject {
    Q_OBJECT
  private slots:
    void listsTheMappedPortsAndStoresTheOneChosen();
};

void ComSetWinTest::listsTheMappedPortsAndStoresTheOneChosen() {
    if (!UnderWine())
        QSKIP("not under Wine: which ports this machine has is not known");
    const std::vector<unsigned> mapped = WineMappedPorts();
    QVERIFY2(!mapped.empty(), "no COM port is mapped in HKLM\\Software\\Wine\\Ports");

    // As Set COM does.
    const std::vector<PortInfo> ports = DiscoverPorts();
    for (unsigned com : mapped) {
        const QString name = QStringLiteral("COM%1").arg(com);
        const QString prefix = name + QStringLiteral("  \\\\.\\") + name;
        std::uint16_t comPort = 1;
        CComSet dialog(comPort, ports);
        int index = -1;
        for (int i = 0; i < dialog.portBox()->count(); ++i) {
            const QString item = dialog.portBox()->itemText(i);
            QVERIFY2(item != name + QStringLiteral(": not present"), qPrintable(item));
            if (item.startsWith(prefix))
                index = i;
        }
        QVERIFY2(index >= 0, qPrintable(name + " is not listed"));
        dialog.portBox()->setCurrentIndex(index);
        dialog.findChild<QPushButton*>("okButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(unsigned(comPort), com);

        // The current port is selected when the dialog opens again.
        CComSet again(comPort, ports);
        QVERIFY(again.portBox()->currentText().startsWith(prefix));
    }
}

QTEST_MAIN(ComSetWinTest)
#include "com_set_win_test.moc"
