#include "memory/decoded_image.h"
#include "memory/default_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

// The model refers to the image beside it: a copied or moved pair would decode into, and encode
// over, its source's image.
static_assert(!std::is_copy_constructible_v<DecodedImage> && !std::is_move_constructible_v<DecodedImage>);
static_assert(!std::is_copy_assignable_v<DecodedImage> && !std::is_move_assignable_v<DecodedImage>);

TEST(DecodedImage, DecodesAndEncodesItsOwnCopy) {
    const RadioImage source = DefaultImage();
    auto d = std::make_unique<DecodedImage>(source);
    EXPECT_EQ(&d->eeprom.image(), &d->image);
    EXPECT_EQ(d->image, source);
    EXPECT_FALSE(d->eeprom.channels[kCall].isEmpty()); // decoded, not the empty model
    d->eeprom.channels[kFirstMemoryChannel].frequency = 146.52;
    d->eeprom.channels[kFirstMemoryChannel].invalid = 0;
    d->eeprom.EncodeImage();
    EXPECT_NE(d->image, source);
    EXPECT_EQ(source, DefaultImage());
}

TEST(DecodedImage, EmptyUntilDecoded) {
    auto d = std::make_unique<DecodedImage>();
    EXPECT_EQ(d->image, RadioImage{});
    EXPECT_EQ(&d->eeprom.image(), &d->image);
    EXPECT_EQ(d->eeprom.channels[kCall], ChannelRecord{});
}
