#pragma once
// COM numbers on Windows are the system's own: COMn is \\.\COMn. The ports present come from
// SetupAPI's Ports class (friendly name "USB Serial Port (COM3)", USB ids, manufacturer, serial
// number, driver) and, for ports without a Plug and Play device, from HARDWARE\DEVICEMAP\SERIALCOMM.
#include "link/ports.h"

#include <string>

// "COM3" -> 3; 0 for anything else.
unsigned ComNumberOfName(const std::string& name);
// Vendor id, product id and serial number from a device's hardware and instance ids
// ("USB\VID_0403&PID_6001\A1B2C3", "FTDIBUS\VID_0403+PID_6001+A1B2C3A\0000").
void ParseUsbIds(const std::string& hardwareId, const std::string& instanceId, PortDetails& details);
