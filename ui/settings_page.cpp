/*
 * Looks up a page's caption and its menu text in their separate translation contexts.
 */
#include "ui/settings_page.h"

#include <QCoreApplication>

QString SettingsPageTitle(const char* caption) {
    return QCoreApplication::translate("SettingsPages", caption);
}

QString SettingsPageMenuText(const SettingsPage& page) {
    return QCoreApplication::translate("CZenorDlg", page.menuText);
}
