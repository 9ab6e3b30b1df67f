#pragma once
// Read From Radio and Write To Radio as plain blocking calls. Each opens the port, runs the
// whole sequence, closes the port on every path, reports the progress position (0..1092, and 0
// again at the end) through `progress`, and returns a result code whose text is TransferMessage().
// The GUI runs them on a worker thread (progress is called on that thread); the command-line tool
// runs them directly. Nothing here is shared between calls except the CRelay's frame assembler.
#include "link/relay.h"
#include "memory/eeprom.h"
#include "memory/image.h"

#include <functional>
#include <string>

using ProgressFn = std::function<void(int position)>;

inline constexpr int kTransferProgressMaximum = 1092;

// Rows 1..15 and 32..1091 into buffers.image. The image is first copied to buffers.backup and
// restored from it when the read fails, so a failed read leaves the image as it was.
// 0 on success; 16 when the port will not open; else the failing exchange's code.
int ReadFromRadio(CRelay& relay, const std::string& device, ImageBuffers& buffers,
                  const ProgressFn& progress);

// Sends eeprom.image(): status and edition queries, the TQ-7440XE band check (edition 8 unless the
// status is 5), start command, rows 3, 8..15 and 32..1091, end command. Run EncodeImage first, as
// the main window does. 0 on success (the end command's status is not an error); 16 when the port
// will not open; 149 when the band check refuses the channels; else the failing exchange's code.
// The image keeps the rows the radio echoed. `beforeFirstRow`, when given, is called with the image
// about to be sent once the start command has been accepted, before the first row goes out.
using BeforeFirstRowFn = std::function<void(const RadioImage& image)>;
int WriteToRadio(CRelay& relay, const std::string& device, CEeprom& eeprom, const ProgressFn& progress,
                 const BeforeFirstRowFn& beforeFirstRow = {});

// What a write asks and checks before its start command, on a port of its own: the status and
// edition queries and the TQ-7440XE band check (which, as in the write, may narrow the VFO band
// limits of eeprom.image()). 0 when the write would go on; else the code the write would end with.
// Nothing is written, so a read before a write can refuse what the write would refuse.
int CheckBeforeWrite(CRelay& relay, const std::string& device, CEeprom& eeprom);

// The message shown for a transfer's result code ("Comm Timeout Error", "Start Command Error", ...).
const char* TransferMessage(int code);
