#pragma once
// What the main window lends the commands it runs (file, transfer, compare and report commands):
// the memory, the data file, the prompts, the settings pages and the chosen port. The window owns
// all of it; a command borrows it for its run and keeps none of it beyond the window's life.
#include "ui/settings_page.h"

#include <cstdint>

class CEeprom;
struct DocumentFiles;
struct ImageBuffers;
class QWidget;
class UserPrompts;

struct CommandState {
    QWidget* parent; // the main window: the commands' windows open over it
    UserPrompts& prompts;
    ImageBuffers& buffers; // the image, the saved image, the backup image
    CEeprom& eeprom;       // the model decoded from buffers.image
    DocumentFiles& files;
    const SettingsPageTable& pages; // how the settings are worded where a window shows them
    std::uint16_t& comPort;
};
