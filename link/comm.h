#pragma once
// The serial port the radio is on, on the platform the program runs on. Every implementation takes
// the device exclusively (a port another program holds fails to open), sets 115,200 baud, 8 data
// bits, no parity, 2 stop bits, raw, no flow control, and raises DTR and RTS; Close() lowers DTR,
// purges, puts back the line settings the device had before Open() and releases it. Callers hold
// the port through SerialTransport and never name the platform's class.
#include "link/transport.h"

#include <memory>

std::unique_ptr<SerialTransport> MakeSerialPort();
