#pragma once
// The detail under "Comm Timeout Error" and the firmware update's time-outs: what the radio sent
// in three tries, and what to check, with the port's device and its USB name where they are known.
#include "link/relay.h"

#include <string>

// The USB name ("FTDI FT232R USB UART") of the serial port behind `device` (a COM link or a
// /dev/serial/by-id/ name is followed), or "" when it is not a USB port that is present.
std::string UsbNameOfDevice(const std::string& device);

// "The radio answered nothing within three tries. Check that ... COM1 (/dev/ttyUSB0, FTDI FT232R
// USB UART) ...". `portName` is "COM1" or the device given; `device` and `usbName` may be empty.
std::string NoReplyAdvice(NoReplyKind kind, const std::string& portName, const std::string& device,
                          const std::string& usbName);
