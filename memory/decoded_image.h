#pragma once
// A radio memory image with the model decoded over it, for code that holds both. The model keeps a
// reference to the image beside it, so the pair is neither copied nor moved (a copy would decode
// into its source's image): make a new one from the image instead.
#include "memory/eeprom.h"

struct DecodedImage {
    RadioImage image{};
    CEeprom eeprom{image};

    // A zeroed image, not decoded yet: the caller fills the image, then decodes it.
    DecodedImage() = default;
    // A copy of `from`, decoded.
    explicit DecodedImage(const RadioImage& from) : image(from) { eeprom.DecodeImage(); }

    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
};
