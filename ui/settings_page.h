#pragma once
// One settings page as the windows know it: its caption, how the Set menu offers it, what
// choosing it does and how its dialog is built for reading. The main window holds the six
// (settings/ui/settings_pages.h) and hands them to every window that shows settings in their
// dialogs' words, so that no window outside settings/ui/ needs the dialogs themselves. The tree
// and the Set menu name a page by its index in the table, never by a text.
#include <QKeySequence>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CEeprom;
class QDialog;
class QWidget;

struct SettingsPage {
    const char* caption;    // the tree's, translated in the context "SettingsPages"
    const char* menuText;   // the Set menu's, translated in the context "CZenorDlg"
    const char* objectName; // of the Set menu's action
    QKeySequence shortcut;  // of the Set menu's action
    bool refillsList;       // the page changes list texts (VFO defaults, two-tone banks)
    // Constructs and exec()s the page's dialog; returns its result (QDialog::Accepted on OK).
    // Tests may put a fake here; an empty one makes choosing the page do nothing.
    std::function<int(CEeprom&, QWidget*)> run;
    // Builds the page's dialog over a model, without a parent and never shown, for reading what
    // it shows (printing, comparing). Building may correct the model (the Startup dialog's
    // start-up channel): give it a copy.
    std::unique_ptr<QDialog> (*build)(CEeprom&) = nullptr;
};

using SettingsPageTable = std::vector<SettingsPage>;

// A page's caption as the tree shows it: translated in the context "SettingsPages".
QString SettingsPageTitle(const char* caption);
// A page's item in the Set menu, with its accelerator: translated in the context "CZenorDlg",
// where the menu's other texts are.
QString SettingsPageMenuText(const SettingsPage& page);
