// Whole-image decode and encode: which bytes they may touch, and that they agree with each other.
#include "memory/eeprom.h"
#include "memory/memory_map.h"
#include "memory/value_tables.h"
#include "support/image_fixture.h"
#include "support/random_model.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace tqtest;

// Bytes that some field owns, so that an encode may write them.
std::vector<bool> OwnedBytes() {
    std::vector<bool> owned(kImageSize, false);
    // Both ends are included, so a span is given by its first and last address.
    auto mark = [&](std::size_t from, std::size_t to) {
        for (std::size_t a = from; a <= to; ++a)
            owned[a] = true;
    };
    mark(0x0031, 0x0035);
    mark(0x0040, 0x0040);
    mark(0x0080, 0x0080);
    mark(0x0082, 0x0084);
    mark(0x0200, 0x021E);
    mark(0x0230, 0x02D6);
    // Sixteen entries lie 8 bytes apart and own only their first five bytes: entry 1 owns 0x02E8
    // to 0x02EC and leaves 0x02ED to 0x02EF alone.
    for (std::size_t b = 0; b < 16; ++b)
        mark(0x02E0 + 8 * b, 0x02E0 + 8 * b + 4);
    mark(0x0360, 0x0363);
    mark(0x0368, 0x036A);
    mark(0x0370, 0x0375);
    mark(0x0378, 0x037A);
    mark(0x0380, 0x0381);
    mark(0x0400, 0x043E);
    mark(0x047D, 0x047D);
    mark(0x0480, 0x04BE);
    mark(0x04FD, 0x04FD);
    mark(0x0500, 0x441F); // bytes 23 and 31 of a record in use are checked separately
    return owned;
}

// Bytes outside the owned spans must survive whatever the random image holds. The first encode may
// replace out-of-range fields with their defaults; after that, another decode and encode must find
// nothing more to change.
TEST(ImageCodec, EncodeTouchesOnlyOwnedBytesAndIsIdempotent) {
    const std::vector<bool> owned = OwnedBytes();
    std::mt19937 rng(7440);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        const RadioImage original = RandomImage(rng);
        RadioImage image = original;
        CEeprom eeprom(image);
        eeprom.DecodeImage();
        eeprom.EncodeImage();

        for (std::size_t a = 0; a < kImageSize; ++a)
            if (!owned[a])
                ASSERT_EQ(image[a], original[a]) << "address 0x" << std::hex << a;
        for (int k = 0; k < kChannelCount; ++k) {
            const std::size_t a = RecordAddress(k);
            // Empty channels are excepted, because their whole record is filled with 0xFF, bytes
            // 23 and 31 included.
            if (eeprom.channels[k].frequency != 0.0) {
                ASSERT_EQ(image[a + 23], original[a + 23]) << k;
                ASSERT_EQ(image[a + 31], original[a + 31]) << k;
            }
        }

        // A second round trip changes nothing.
        const RadioImage once = image;
        CEeprom again(image);
        again.DecodeImage();
        again.EncodeImage();
        ASSERT_EQ(image, once);
    }
}

// The opposite direction: model values go through the bytes and must come back equal. The image
// starts out random, so a field the encoder failed to write would show up as a stray value in the
// second model.
TEST(ImageCodec, ValidModelSurvivesEncodeAndDecode) {
    std::mt19937 rng(2048);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        RadioImage image = RandomImage(rng); // whatever the unowned bytes hold
        CEeprom eeprom(image);
        RandomModel(rng, eeprom);
        eeprom.EncodeImage();

        RadioImage copy = image;
        CEeprom decoded(copy);
        decoded.DecodeImage();
        for (int k = 0; k < kChannelCount; ++k)
            ASSERT_EQ(decoded.channels[k], eeprom.channels[k]) << ChannelLabel(k);
        ASSERT_EQ(decoded.settings, eeprom.settings);
    }
}

} // namespace
