#include "shell/ui/channel_editor_launch.h"

ChannelEditorRunner DefaultChannelEditor() {
    // The editor will be: [](CEeprom& e, QWidget* p) { CMemoryCh d(e, p); return d.exec(); }.
    return {};
}
