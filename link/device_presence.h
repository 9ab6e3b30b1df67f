#pragma once
// Whether the device a COM number resolves to is there now: a USB adapter that was unplugged, or
// a simulator that has stopped, leaves its number pointing at nothing.
#include <string>

// `device` as the COM table gives it ("/dev/ttyUSB0", "\\.\COM3").
bool DevicePresent(const std::string& device);
