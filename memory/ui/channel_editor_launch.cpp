#include "memory/ui/channel_editor_launch.h"

#include "memory/ui/memory_ch.h"

ChannelEditorRunner DefaultChannelEditor() {
    return [](CEeprom& eeprom, QWidget* parent) {
        CMemoryCh dialog(eeprom, parent);
        return dialog.exec();
    };
}
