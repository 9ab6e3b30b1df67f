/*
 * Turns a COM number into a device and words what the user reads when that port is absent, will
 * not open or brings no proper reply. The configuration folder is asked for on each call, not
 * remembered. RadioPort keeps the number as given, while the messages show it as
 * NormalizeComNumber returns it.
 */
#include "link/ui/radio_port.h"

#include "files/config_location.h"
#include "link/no_reply_advice.h"
#include "link/open_diagnostics.h"
#include "link/ports.h"

#include <QCoreApplication>
#include <QStringList>

RadioPort ResolveRadioPort(std::uint16_t comPort) {
    return RadioPort{comPort, ComPortDevice(comPort, ConfigDirectory())};
}

QString PortNotPresentText(std::uint16_t comPort) {
    return QCoreApplication::translate("RadioPort", "%1: not present")
        .arg(QStringLiteral("COM%1").arg(NormalizeComNumber(comPort)));
}

QString OpenErrorDetail(const RadioPort& port, int sysError) {
    const QString com = QStringLiteral("COM%1").arg(NormalizeComNumber(port.comPort));
    // With no device behind the number, sysError is left out and the text says where a link would
    // go: for a normalized number of 3, the ports folder followed by "/com3".
    if (port.device.empty())
        return QCoreApplication::translate(
                   "RadioPort",
                   "%1 has no device. Choose the radio's port in Set COM, or link %2 to the device.")
            .arg(com, QString::fromStdString(PortsFolder(ConfigDirectory())) + QStringLiteral("/com") +
                          QString::number(NormalizeComNumber(port.comPort)));
    return com + QStringLiteral(": ") + QString::fromStdString(OpenFailureDetail(port.device, sysError));
}

QString NoReplyDetail(const RadioPort& port, NoReplyKind kind) {
    QString heard;
    switch (kind) {
    case NoReplyKind::Nothing:
        heard = QCoreApplication::translate("RadioPort", "The radio answered nothing within three tries.");
        break;
    case NoReplyKind::BrokenFrames:
        heard =
            QCoreApplication::translate("RadioPort", "The radio sent only broken frames within three tries.");
        break;
    case NoReplyKind::WrongRows:
        heard = QCoreApplication::translate(
            "RadioPort", "The radio answered with other rows than the one asked for within three tries.");
        break;
    }
    // Brackets appear only when something is known about the port: "COM3 (/dev/ttyUSB0)" for a
    // device without a USB name, the two parted by a comma when both exist, plain "COM3" when
    // neither does.
    QString where = QStringLiteral("COM%1").arg(NormalizeComNumber(port.comPort));
    QStringList known;
    if (!port.device.empty())
        known << QString::fromStdString(port.device);
    if (const std::string usb = UsbNameOfDevice(port.device); !usb.empty())
        known << QString::fromStdString(usb);
    if (!known.isEmpty())
        where += QStringLiteral(" (") + known.join(QStringLiteral(", ")) + QLatin1Char(')');
    return heard + QLatin1Char(' ') +
           QCoreApplication::translate(
               "RadioPort", "Check that the radio is switched on and its programming cable seated, "
                            "that %1 is the port the cable uses, and that no other program holds it.")
               .arg(where);
}
