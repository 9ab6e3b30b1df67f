#include "link/ui/radio_port.h"

#include "files/config_location.h"
#include "link/open_diagnostics.h"
#include "link/ports.h"

#include <QCoreApplication>

RadioPort ResolveRadioPort(std::uint16_t comPort) {
    return RadioPort{comPort, ComPortDevice(comPort, ConfigDirectory())};
}

QString PortNotPresentText(std::uint16_t comPort) {
    return QCoreApplication::translate("RadioPort", "%1: not present")
        .arg(QStringLiteral("COM%1").arg(NormalizeComNumber(comPort)));
}

QString OpenErrorDetail(const RadioPort& port, int sysError) {
    const QString com = QStringLiteral("COM%1").arg(NormalizeComNumber(port.comPort));
    if (port.device.empty())
        return QCoreApplication::translate(
                   "RadioPort",
                   "%1 has no device. Choose the radio's port in Set COM, or link %2 to the device.")
            .arg(com, QString::fromStdString(PortsFolder(ConfigDirectory())) + QStringLiteral("/com") +
                          QString::number(NormalizeComNumber(port.comPort)));
    return com + QStringLiteral(": ") + QString::fromStdString(OpenFailureDetail(port.device, sysError));
}
