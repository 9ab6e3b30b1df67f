/*
 * Runs the channel editor and interprets its result: whether the channel was stored and which
 * neighbour to open next. The runner remembers the focused control between calls, so one runner
 * has to serve a whole series of channels.
 */
#include "memory/ui/channel_editor_launch.h"

#include "memory/ui/memory_ch.h"

#include <utility>

bool ChannelEditorStored(int result) {
    return result == QDialog::Accepted || result == kEditPreviousChannel || result == kEditNextChannel;
}

int ChannelEditorStep(int result) {
    if (result == kEditPreviousChannel || result == kEditPreviousChannelUnstored)
        return -1;
    if (result == kEditNextChannel || result == kEditNextChannelUnstored)
        return 1;
    return 0;
}

ChannelEditorRunner DefaultChannelEditor() {
    // Moving from channel to channel keeps the field the user is on.
    return [carriedFocus = QString()](CEeprom& eeprom, QWidget* parent) mutable {
        CMemoryCh dialog(eeprom, parent);
        // The exchange empties the carried focus, so an editor closed by OK or Cancel passes none
        // on.
        dialog.FocusControl(std::exchange(carriedFocus, QString()));
        const int result = dialog.exec();
        // Relies on the four results being the consecutive numbers 2 to 5.
        if (result >= kEditPreviousChannel && result <= kEditNextChannelUnstored)
            carriedFocus = dialog.FocusedControl();
        return result;
    };
}
