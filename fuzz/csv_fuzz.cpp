// CSV import on arbitrary bytes: it never fails hard, every report line stays one printable line,
// only memory channels change, a channel named by a skipped row is never emptied, and what it
// sets is what the codec keeps (encoding, decoding and encoding again changes no byte).
#include "exchange/csv_channels.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

const DecodedImage& Base() {
    static const std::unique_ptr<DecodedImage> base = std::make_unique<DecodedImage>(DefaultImage());
    return *base;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool replace : {false, true}) {
        const CsvImport r = ImportCsv(text, Base().eeprom.channels, replace);
        if (!r.read) {
            Check(r.change.channels.empty());
            continue;
        }
        for (const CsvReportLine& line : r.report)
            for (char c : line.text())
                Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        auto m = std::make_unique<DecodedImage>(DefaultImage());
        ApplyAfter(r.change, m->eeprom.channels, m->eeprom.settings);
        for (const ChannelChange& c : r.change.channels) {
            Check(c.index >= kFirstMemoryChannel && c.index < kChannelCount);
            if (c.after.isEmpty()) {
                // Emptied: only with replace, and never a channel a row tried to set.
                Check(replace);
                const std::string label = ChannelLabel(c.index);
                for (const CsvReportLine& line : r.report)
                    Check(!line.skipped || line.location != label);
            }
        }
        m->eeprom.EncodeImage();
        const RadioImage once = m->image;
        m->eeprom.DecodeImage();
        m->eeprom.EncodeImage();
        Check(m->image == once);
    }
    return 0;
}
