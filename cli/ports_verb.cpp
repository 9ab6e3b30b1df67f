// ports: the serial ports found, as COMn<TAB>DEVICE<TAB>DESCRIPTION lines (control characters
// escaped, so that a name never splits a line) or, with --json, every detail as a JSON array
// (valid UTF-8 whatever bytes the system gave).
#include "cli/verbs.h"
#include "link/foreign_text.h"
#include "link/ports.h"
#include "memory/memory_fields.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string PortJson(const PortInfo& p) {
    const PortDetails& d = p.details;
    const std::pair<const char*, std::string> texts[] = {
        {"device", p.devicePath},
        {"name", p.friendlyName},
        {"vendorId", d.vendorId},
        {"productId", d.productId},
        {"manufacturer", d.manufacturer},
        {"product", d.product},
        {"serialNumber", d.serialNumber},
        {"driver", d.driver},
        {"byId", d.byIdPath},
    };
    std::string out = "{\"com\": " + JsonString("COM" + std::to_string(p.comNumber)) +
                      ", \"comNumber\": " + std::to_string(p.comNumber);
    for (const auto& [key, value] : texts)
        out += std::string(", \"") + key + "\": " + JsonString(ValidUtf8(value));
    out += ", \"latencyTimerMs\": " + (d.latencyTimerMs ? std::to_string(*d.latencyTimerMs) : "null");
    return out + "}";
}

} // namespace

int PortsVerb(const Args& args) {
    bool json = args.size() == 1 && args[0] == "--json";
    if (!args.empty() && !json)
        return UsageError();
    const std::vector<PortInfo> ports = DiscoverPorts();
    std::string out;
    if (json) {
        out = "[";
        for (std::size_t i = 0; i < ports.size(); ++i)
            out += (i ? ",\n  " : "\n  ") + PortJson(ports[i]);
        out += ports.empty() ? "]\n" : "\n]\n";
    } else {
        for (const PortInfo& p : ports)
            out += "COM" + std::to_string(p.comNumber) + "\t" + PrintableText(p.devicePath) + "\t" +
                   PortDescription(p) + "\n";
    }
    return WriteStdout(out) ? 0 : 1;
}
