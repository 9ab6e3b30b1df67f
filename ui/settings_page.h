#pragma once
// One settings page as the windows know it: its caption, what choosing it does and how its dialog
// is built for reading. The main window holds the six (settings/ui/settings_pages.h) and hands
// them to every window that shows settings in their dialogs' words, so that no window outside
// settings/ui/ needs the dialogs themselves.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CEeprom;
class QDialog;
class QWidget;

struct SettingsPage {
    const char* caption;
    bool refillsList; // the page changes list texts (VFO defaults, two-tone banks)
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
