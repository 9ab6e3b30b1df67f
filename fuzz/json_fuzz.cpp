// `load` on arbitrary bytes: it never fails hard; a refused document leaves the model as it was
// and says why in one line that quotes no more than a short piece of the input.
#include "exchange/model_json.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const std::unique_ptr<DecodedImage> base = std::make_unique<DecodedImage>(DefaultImage());
    auto m = std::make_unique<DecodedImage>(DefaultImage());
    const std::string error = LoadModelJson(text, m->eeprom);
    if (!error.empty()) {
        Check(error.find('\n') == std::string::npos);
        // A path (each key clipped), a short quote and the reason; never the input itself.
        Check(error.size() < 3000);
        Check(m->eeprom.channels == base->eeprom.channels);
        Check(m->eeprom.settings == base->eeprom.settings);
    }
    return 0;
}
