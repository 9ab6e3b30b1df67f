#pragma once
// The printed channel card: the channels in use as a technician reads them (CH, Name, Rx MHz,
// Tx MHz, Shift, Squelch, Power, Bandwidth, Skip, Step; exchange/channel_card.h), under a header
// with the file name and the date and above a page number, then the settings grouped as the six
// settings dialogs group them (`settings`, as the main window's SettingsReader gives them).
#include "exchange/ui/system_paper.h"
#include "ui/shown_settings.h"

#include <QDate>
#include <QString>

class CEeprom;
class QPrinter;

// Paints every page onto `printer`, which the caller has set up (page size, output). `eeprom` is
// not changed. False when the printer cannot be painted on.
bool PrintChannelPlan(QPrinter& printer, const CEeprom& eeprom, const std::vector<SettingsGroup>& settings,
                      const QString& fileName, const QDate& date);

// The same pages as a PDF file at `path`, on the system's paper size. False when it cannot be written.
bool ExportChannelPdf(const QString& path, const CEeprom& eeprom, const std::vector<SettingsGroup>& settings,
                      const QString& fileName, const QDate& date = QDate::currentDate());
