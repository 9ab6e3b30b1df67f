// Any 32,768 bytes decode and encode without undefined behaviour, and the round trip is
// idempotent: a second decode and encode of its output changes nothing.
#include "channel_list/column_text.h"
#include "memory/eeprom.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // Short inputs are repeated over the image, so that every part of the map sees fuzzed bytes.
    RadioImage image;
    for (std::size_t a = 0; a < kImageSize; ++a)
        image[a] = data[a % size];

    CEeprom eeprom(image);
    eeprom.DecodeImage();
    CEeprom listed = eeprom; // the list and the band check work on copies of the model
    for (int row = 0; row < kChannelCount; ++row)
        ChannelRowText(listed, row);
    eeprom.EncodeImage();

    const RadioImage once = image;
    RadioImage twice = once;
    CEeprom again(twice);
    again.DecodeImage();
    again.EncodeImage();
    if (twice != once)
        std::abort();

    RadioImage banded = once;
    CEeprom band(banded);
    band.DecodeImage();
    band.CheckRestrictedBand();
    return 0;
}
