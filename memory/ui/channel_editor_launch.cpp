#include "memory/ui/channel_editor_launch.h"

#include "memory/ui/memory_ch.h"

#include <utility>

static_assert(kEditPreviousChannel == CMemoryCh::PreviousChannel &&
              kEditNextChannel == CMemoryCh::NextChannel &&
              kEditPreviousChannelUnstored == CMemoryCh::PreviousChannelUnstored &&
              kEditNextChannelUnstored == CMemoryCh::NextChannelUnstored);

ChannelEditorRunner DefaultChannelEditor() {
    // Moving from channel to channel keeps the field the user is on.
    return [carriedFocus = QString()](CEeprom& eeprom, QWidget* parent) mutable {
        CMemoryCh dialog(eeprom, parent);
        dialog.FocusControl(std::exchange(carriedFocus, QString()));
        const int result = dialog.exec();
        if (result >= kEditPreviousChannel && result <= kEditNextChannelUnstored)
            carriedFocus = dialog.FocusedControl();
        return result;
    };
}
