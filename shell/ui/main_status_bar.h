#pragma once
// The main window's status bar: the result notes of the commands (a screen reader reads the
// current one as the bar's description) and two permanent fields, the chosen port with its
// device and the channels in use.
#include "memory/channel.h"

#include <QStatusBar>
#include <cstdint>

class QLabel;

class MainStatusBar : public QStatusBar {
  public:
    explicit MainStatusBar(QWidget* parent);
    // The port's field says when the port maps to no device or its device is not there.
    void UpdateFields(std::uint16_t comPort, const ChannelTable& channels);

  private:
    QLabel* portField_;
    QLabel* channelsField_;
};
