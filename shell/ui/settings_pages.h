#pragma once
// The settings tree's pages and what choosing one does: the one place that maps a node's caption
// to its dialog. A page's dialog is run with the model and the main window as parent; after OK
// the settings are encoded into the image (and the list refilled where the page changes what the
// list shows), then the title is refreshed.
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

// "Startup", "Function Setup", "VFO Setup", "Scan Setup", "DTMF", "2Tone", in tree order.
SettingsPageTable DefaultSettingsPages();

// What the main window provides to the pages after an OK.
struct SettingsHost {
    CEeprom& eeprom;
    QWidget* parent;
    std::function<void()> refillList;  // FillChannelList(0)
    std::function<void()> updateTitle; // UpdateTitle()
};

// A page's caption as the tree shows it: translated in the context "SettingsPages".
QString SettingsPageTitle(const char* caption);

// Runs the first page whose caption, in English or as SettingsPageTitle gives it, is contained in
// `caption`; nothing for the root node or an empty caption. Returns the dialog's result, or -1 when no page
// ran.
int DispatchSettingsChoice(const QString& caption, const SettingsPageTable& pages, SettingsHost& host);
