#pragma once
// The radio memory image: 2,048 rows of 16 bytes, big-endian numbers, plus typed accessors so
// that no code casts image bytes into structs.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t kImageSize = 32768;
inline constexpr std::size_t kRowSize = 16;
inline constexpr std::size_t kRowCount = 2048;
// Rows 0..1091 mirror the radio; the rest only travel in data files.
inline constexpr std::size_t kRadioRowCount = 1092;

using RadioImage = std::array<std::uint8_t, kImageSize>;

inline std::uint8_t u8(const RadioImage& img, std::size_t addr) {
    return img.at(addr);
}
inline void setU8(RadioImage& img, std::size_t addr, std::uint8_t v) {
    img.at(addr) = v;
}

inline std::uint16_t u16be(const RadioImage& img, std::size_t addr) {
    return static_cast<std::uint16_t>(img.at(addr) << 8 | img.at(addr + 1));
}
inline void setU16be(RadioImage& img, std::size_t addr, std::uint16_t v) {
    img.at(addr) = static_cast<std::uint8_t>(v >> 8);
    img.at(addr + 1) = static_cast<std::uint8_t>(v);
}
inline std::uint32_t u32be(const RadioImage& img, std::size_t addr) {
    return std::uint32_t{img.at(addr)} << 24 | std::uint32_t{img.at(addr + 1)} << 16 |
           std::uint32_t{img.at(addr + 2)} << 8 | std::uint32_t{img.at(addr + 3)};
}
inline void setU32be(RadioImage& img, std::size_t addr, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        img.at(addr + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
inline bool bit(const RadioImage& img, std::size_t addr, unsigned n) {
    return (img.at(addr) >> n) & 1u;
}

inline std::span<std::uint8_t, kRowSize> imageRow(RadioImage& img, std::size_t row) {
    return std::span<std::uint8_t, kRowSize>(img.data() + row * kRowSize, kRowSize);
}
inline std::span<const std::uint8_t, kRowSize> imageRow(const RadioImage& img, std::size_t row) {
    return std::span<const std::uint8_t, kRowSize>(img.data() + row * kRowSize, kRowSize);
}

inline void fillImage(RadioImage& img, std::uint8_t v) {
    img.fill(v);
}

// The three buffers the application keeps: the working image, the image as last loaded or saved
// (unsaved changes are the difference), and the copy taken before a read from the radio.
struct ImageBuffers {
    RadioImage image;
    RadioImage saved;
    RadioImage backup;

    ImageBuffers() {
        image.fill(0xFF);
        saved.fill(0xFF);
        backup.fill(0xFF);
    }
    bool modified() const { return image != saved; }
    void markSaved() { saved = image; }
    void takeBackup() { backup = image; }
    void restoreBackup() { image = backup; }
};
