/*
 * Words the advice shown when the radio gives no usable reply, and finds the USB name that goes
 * into it. UsbNameOfDevice looks the device up among the ports present; NoReplyAdvice only
 * assembles text from what it is handed.
 */
#include "link/no_reply_advice.h"
#include "link/ports.h"

#include <filesystem>

std::string UsbNameOfDevice(const std::string& device) {
    if (device.empty())
        return {};
    std::error_code ec;
    // Resolving links on both sides lets a by-id link match the port's own path. If this fails,
    // only the literal comparison below can match.
    const auto wanted = std::filesystem::weakly_canonical(device, ec);
    for (const PortInfo& port : DiscoverPorts()) {
        std::error_code ec2;
        if (port.devicePath == device ||
            (!ec && std::filesystem::weakly_canonical(port.devicePath, ec2) == wanted))
            return UsbFriendlyName(port.details);
    }
    return {};
}

std::string NoReplyAdvice(NoReplyKind kind, const std::string& portName, const std::string& device,
                          const std::string& usbName) {
    std::string heard;
    switch (kind) {
    case NoReplyKind::Nothing:
        heard = "The radio answered nothing within three tries.";
        break;
    case NoReplyKind::BrokenFrames:
        heard = "The radio sent only broken frames within three tries.";
        break;
    case NoReplyKind::WrongRows:
        heard = "The radio answered with other rows than the one asked for within three tries.";
        break;
    }
    std::string port = portName;
    // A device equal to the port name is not repeated, and with no USB name either, the
    // parentheses disappear.
    std::string known = device == portName ? std::string() : device;
    if (!usbName.empty())
        known += (known.empty() ? "" : ", ") + usbName;
    if (!known.empty())
        port += " (" + known + ")";
    return heard + " Check that the radio is switched on and its programming cable seated, that " + port +
           " is the port the cable uses, and that no other program holds it.";
}
