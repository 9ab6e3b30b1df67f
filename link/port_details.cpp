/*
 * Formats what is known about a port, either as one comma-separated description or as labelled
 * lines. Both leave out unknown values and pass device-supplied text through PrintableText, so a
 * line break in a descriptor cannot split the output.
 */
#include "link/port_details.h"
#include "link/foreign_text.h"
#include "link/ports.h"

namespace {

void Append(std::string& text, const std::string& part) {
    if (part.empty())
        return;
    if (!text.empty())
        text += ", ";
    text += part;
}

std::string UsbId(const PortDetails& d) {
    // The vendor id decides: without it, a product id alone is not shown.
    return d.vendorId.empty() ? std::string() : d.vendorId + ":" + d.productId;
}

std::string Latency(const PortDetails& d) {
    // Tests presence, not value, so a timer of 0 still gives "0 ms".
    return d.latencyTimerMs ? std::to_string(*d.latencyTimerMs) + " ms" : std::string();
}

} // namespace

std::string UsbFriendlyName(const PortDetails& d) {
    // With one part empty, joining them directly gives the other without a stray space.
    if (d.manufacturer.empty() || d.product.empty())
        return d.manufacturer + d.product;
    return d.manufacturer + " " + d.product;
}

std::string PortDescription(const PortInfo& port) {
    const PortDetails& d = port.details;
    std::string text = port.friendlyName;
    Append(text, UsbId(d));
    // Append skips empty parts, but the label would make this one non-empty, so the value is
    // tested first.
    if (!d.serialNumber.empty())
        Append(text, "serial " + d.serialNumber);
    Append(text, d.driver);
    if (d.latencyTimerMs)
        Append(text, "latency timer " + Latency(d));
    Append(text, d.byIdPath);
    return PrintableText(text);
}

std::vector<std::string> PortDetailLines(const PortInfo& port) {
    const PortDetails& d = port.details;
    const std::pair<const char*, std::string> fields[] = {
        {"Device", port.devicePath}, {"Stable path", d.byIdPath},
        {"USB id", UsbId(d)},        {"Manufacturer", d.manufacturer},
        {"Product", d.product},      {"Serial number", d.serialNumber},
        {"Driver", d.driver},        {"Latency timer", Latency(d)},
    };
    std::vector<std::string> lines;
    for (const auto& [label, value] : fields)
        if (!value.empty())
            lines.push_back(std::string(label) + ": " + PrintableText(value));
    // A port without a vendor id may have no manufacturer or product to show, so its friendly name
    // is given instead.
    if (d.vendorId.empty() && !port.friendlyName.empty())
        lines.push_back("Name: " + PrintableText(port.friendlyName));
    return lines;
}
