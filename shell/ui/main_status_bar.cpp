/*
 * Shows the chosen port and the channel count in two permanent labels beside the passing result
 * notes. The labels stay empty until UpdateFields is called, and nothing here watches the port or
 * the channels, so the owner must call it again after either changes.
 */
#include "shell/ui/main_status_bar.h"

#include "link/device_presence.h"
#include "link/ui/radio_port.h"
#include "ui/local_paths.h"

#include <QCoreApplication>
#include <QLabel>

// The texts keep the main window's context, where their translations are.
MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent), portField_(new QLabel(this)), channelsField_(new QLabel(this)) {
    setObjectName(QStringLiteral("statusBar"));
    setAccessibleName(QCoreApplication::translate("CZenorDlg", "Status"));
    portField_->setObjectName(QStringLiteral("portField"));
    channelsField_->setObjectName(QStringLiteral("channelsField"));
    // Permanent widgets sit at the right end and are not hidden by a temporary message.
    addPermanentWidget(portField_);
    addPermanentWidget(channelsField_);
    // A result note is painted, not a widget: a screen reader reads it as the bar's description.
    connect(this, &QStatusBar::messageChanged, this, &QWidget::setAccessibleDescription);
}

void MainStatusBar::UpdateFields(std::uint16_t comPort, const ChannelTable& channels) {
    const RadioPort port = ResolveRadioPort(comPort);
    // The order of the tests matters: presence is asked only of a device that has a name. The last
    // text fills both places in one arg() call, so a percent sign in a name is not taken for a
    // placeholder.
    portField_->setText(port.device.empty() ? QCoreApplication::translate("CZenorDlg", "%1: no device")
                                                  .arg(QString::fromStdString(port.name()))
                        : !DevicePresent(port.device)
                            ? PortNotPresentText(comPort)
                            : QCoreApplication::translate("CZenorDlg", "%1: %2")
                                  .arg(QString::fromStdString(port.name()), FromLocal(port.device)));
    portField_->setAccessibleName(portField_->text());
    const int inUse = MemoryChannelsInUse(channels);
    // One channel has a text of its own; zero takes the plural, "0 channels in use".
    channelsField_->setText(inUse == 1
                                ? QCoreApplication::translate("CZenorDlg", "1 channel in use")
                                : QCoreApplication::translate("CZenorDlg", "%1 channels in use").arg(inUse));
    channelsField_->setAccessibleName(channelsField_->text());
}
