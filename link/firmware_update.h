#pragma once
// The firmware update as one blocking call: update start command, the blocks of
// FirmwareBlockOrder(FindLastBlock(image)), update end command. The end command goes out only
// when every block was acknowledged. Progress runs from 1 to FirmwareProgressMaximum() and back to
// 0 at the end.
#include "link/firmware_file.h"
#include "link/relay.h"
#include "link/transfers.h"

#include <string>

// 0 on success; 16 when the port will not open; else the failing exchange's code (1, 2 or 4).
// `started`, when given, is set once the radio has acknowledged the update start command: a
// failure from there on leaves it with a partly written firmware.
int UpdateFirmware(CRelay& relay, const std::string& device, const FirmwareImage& image,
                   const ProgressFn& progress, bool* started = nullptr);

// The explanation under an update that stopped after its start command.
inline constexpr const char* kPartlyFlashed =
    "The radio now holds a partly written firmware. Loading the firmware again restores it.";

// Upper end of the progress range: one more than the number of blocks sent, which is the
// position the end phase shows.
int FirmwareProgressMaximum(int lastBlock);

// "Update Software OK", "Comm Open Error", "Comm Data Error", "Comm Timeout Error" or "Comm Error".
const char* FirmwareMessage(int code);
