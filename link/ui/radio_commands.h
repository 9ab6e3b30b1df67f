#pragma once
// The main window's four link commands: Read From Radio, Write To Radio, Set COM and FW Update.
// The main window keeps a RadioLink and calls these; what it does with the result (refilling
// the list after a read) stays with it.
#include "link/comm.h"
#include "link/firmware_file.h"
#include "link/relay.h"
#include "memory/eeprom.h"
#include "memory/image.h"
#include "ui/command_state.h"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class UserPrompts;

// What the safe transfers keep for the whole run.
struct SafeTransfers {
    bool readBeforeWrite = false;    // Program -> Read Before Write
    bool backupWarningShown = false; // a backup that failed is told once per run
};

// The serial port, the protocol on it, the firmware image kept between FW Updates, and the
// transfer log of the last read, write or update.
struct RadioLink {
    std::unique_ptr<SerialTransport> port = MakeSerialPort();
    CRelay relay{*port};
    FirmwareImage firmware = EmptyFirmware();
    SafeTransfers safe;
    TransferTrace trace;

    RadioLink() { relay.SetTrace(&trace); }
    RadioLink(const RadioLink&) = delete;
    RadioLink& operator=(const RadioLink&) = delete;

    static FirmwareImage EmptyFirmware() {
        FirmwareImage image;
        image.fill(0xFF);
        return image;
    }
};

// Asks, then runs the READ window; a complete read is saved as a backup. False when the user
// declined: nothing changed. Otherwise the image holds what was read, or what it held before when
// the read failed.
bool ReadFromRadioCommand(const CommandState& state, RadioLink& link);

// Asks, encodes the model into the image and runs the WRITE window (reading the radio first and
// showing what will change when Read Before Write is on). When the radio stored rows differently
// from what was sent, the image that was sent: the image now holds what the radio stores, and the
// caller decodes it, refills the list, then tells the user with TellUnverifiedWrite. Null
// otherwise. The compare windows of both word the settings with the main window's pages.
std::unique_ptr<RadioImage> WriteToRadioCommand(const CommandState& state, RadioLink& link);

// The warning after such a write: how many rows differ, that the list shows what the radio holds
// and that Undo brings back what was written; it offers the compare window, sent -> radio (the
// image, which holds what the radio stores).
void TellUnverifiedWrite(const CommandState& state, const RadioImage& sent);

// The Communication Setting dialog over the ports present now.
void SetComCommand(QWidget* parent, std::uint16_t& comPort);

// The Update Software dialog, with the link's firmware image and the firmware file's path.
void FwUpdateCommand(const CommandState& state, RadioLink& link, std::string& firmwarePath);
