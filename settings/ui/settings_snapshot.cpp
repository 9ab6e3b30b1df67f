/*
 * Reads the settings dialogs' texts out of their widgets. SettingsAsShown() builds each page over
 * a scratch model and hands its layout to ReadLayout(), which descends through nested layouts and
 * group boxes until it meets a grid. ReadGrid() turns the grid into a section of text rows and
 * goes back to ReadLayout() for group boxes in its cells.
 */
#include "settings/ui/settings_snapshot.h"

#include "memory/decoded_image.h"
#include "settings/ui/settings_pages.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <memory>

namespace {

void ReadLayout(QLayout* layout, SettingsGroup& group, const QString& title);

// An empty cell still adds an empty string, so each row has one text per grid column and the
// columns stay aligned; rows with no text at all are dropped.
void ReadGrid(QGridLayout* grid, SettingsGroup& group, const QString& title) {
    SettingsSection section{title, {}};
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        bool any = false;
        for (int c = 0; c < grid->columnCount(); ++c) {
            QLayoutItem* item = grid->itemAtPosition(r, c);
            const QString text = item && item->widget() ? ShownText(item->widget()) : QString();
            any = any || !text.isEmpty();
            row << text;
        }
        if (any)
            section.rows.push_back(row);
    }
    if (!section.rows.empty())
        group.sections.push_back(section);
    // Group boxes placed in the grid's cells.
    for (int i = 0; i < grid->count(); ++i)
        if (auto* box = qobject_cast<QGroupBox*>(grid->itemAt(i)->widget()))
            ReadLayout(box->layout(), group, box->title());
}

void ReadLayout(QLayout* layout, SettingsGroup& group, const QString& title) {
    // A group box without a layout passes null here.
    if (!layout)
        return;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        ReadGrid(grid, group, title);
        return;
    }
    // Outside a grid only nested layouts and group boxes are followed. A plain widget adds
    // nothing, which keeps the OK and Cancel row of the 2Tone dialog out.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->layout())
            ReadLayout(item->layout(), group, title);
        else if (auto* box = qobject_cast<QGroupBox*>(item->widget()))
            ReadLayout(box->layout(), group, box->title());
    }
}

} // namespace

std::vector<SettingsGroup> SettingsAsShown(const CEeprom& eeprom) {
    // Opening a dialog may correct the model (the Startup dialog's start-up channel): a copy.
    auto copy = std::make_unique<DecodedImage>();
    copy->image = eeprom.image();
    CEeprom& scratch = copy->eeprom;
    scratch.channels = eeprom.channels;
    scratch.settings = eeprom.settings;
    std::vector<SettingsGroup> groups;
    for (const SettingsPage& page : DefaultSettingsPages()) {
        // Each dialog is destroyed at the end of its pass, before the scratch model it refers to.
        const std::unique_ptr<QDialog> dialog = page.build(scratch);
        SettingsGroup group{dialog->windowTitle(), {}};
        ReadLayout(dialog->layout(), group, QString());
        groups.push_back(std::move(group));
    }
    return groups;
}
