#include "link/ui/radio_commands.h"

#include "link/ports.h"
#include "link/ui/com_set_dlg.h"
#include "link/ui/communication_dlg.h"
#include "link/ui/radio_port.h"
#include "link/ui/update_dlg.h"
#include "shell/config_location.h"
#include "ui/user_prompts.h"

bool ReadFromRadioCommand(QWidget* parent, UserPrompts& prompts, CRelay& relay, std::uint16_t comPort,
                          CEeprom& eeprom, ImageBuffers& buffers) {
    if (!prompts.Confirm(parent, QStringLiteral("Read data from radio.\nDo you wish continue?")))
        return false;
    CCommunication window(CCommunication::kRead, relay, eeprom, buffers, ResolveRadioPort(comPort), prompts,
                          parent);
    window.exec();
    return true;
}

void WriteToRadioCommand(QWidget* parent, UserPrompts& prompts, CRelay& relay, std::uint16_t comPort,
                         CEeprom& eeprom, ImageBuffers& buffers) {
    if (!prompts.Confirm(parent, QStringLiteral("Write data from radio.\nDo you wish continue?")))
        return;
    eeprom.EncodeImage();
    CCommunication window(CCommunication::kWrite, relay, eeprom, buffers, ResolveRadioPort(comPort), prompts,
                          parent);
    window.exec();
}

void SetComCommand(QWidget* parent, std::uint16_t& comPort) {
    CComSet dialog(comPort, DiscoverPorts(ConfigDirectory()), parent);
    dialog.exec();
}

void FwUpdateCommand(QWidget* parent, UserPrompts& prompts, CRelay& relay, std::uint16_t comPort,
                     FirmwareImage& firmware, std::string& firmwarePath) {
    CUpdate dialog(relay, firmware, firmwarePath, comPort, prompts, parent);
    dialog.exec();
}
