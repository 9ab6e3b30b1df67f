#pragma once
// The device behind the COM port number, resolved when a transfer starts, and the explanation
// shown under "Comm Open Error" when it will not open.
#include "link/relay.h"

#include <QString>
#include <cstdint>
#include <string>

struct RadioPort {
    std::uint16_t comPort = 1;
    std::string device; // empty when the number maps to no device
    // "COM3": how backups name the port.
    std::string name() const { return "COM" + std::to_string(comPort); }
};

// Through the ports/ links of the configuration folder, else the fixed COM table.
RadioPort ResolveRadioPort(std::uint16_t comPort);

// "COM3: not present": a configured port whose device is not there now.
QString PortNotPresentText(std::uint16_t comPort);

// The port, the device and why it failed (busy, no such device, the group that owns it ...).
QString OpenErrorDetail(const RadioPort& port, int sysError);

// The detail under "Comm Timeout Error": what the radio sent in three tries, and what to check
// (the radio, its cable, the port with its device and USB name, another program holding it).
QString NoReplyDetail(const RadioPort& port, NoReplyKind kind);
