#pragma once
// The decoded radio memory model and the codec entry points. It works on an image that it is
// given and never owns.
#include "memory/channel.h"
#include "memory/image.h"
#include "memory/settings_block.h"

class CEeprom {
  public:
    explicit CEeprom(RadioImage& image) : image_(&image) {}

    ChannelTable channels{};
    SettingsBlock settings{};
    int selectedChannel = -1; // list selection, -1 = none; no setting

    RadioImage& image() { return *image_; }
    const RadioImage& image() const { return *image_; }

    // Whole image to model: channels first, then settings.
    void DecodeImage();
    // Whole model to image: channels first, because the start-up channel consults their flags.
    void EncodeImage();
    // Bit maps and stored records only (after a channel edit, paste or delete).
    void EncodeChannels();
    // The TQ-7440XE accepts only 144..146 MHz. True when every channel in use fits; then the VFO
    // limits are also forced into that band, in the image and in the settings.
    bool CheckRestrictedBand();

    void DecodeChannels();
    void DecodeSettings();
    void EncodeSettings();

  private:
    RadioImage* image_;
};

// Whole hertz <-> MHz. Encoding rounds to the nearest hertz so that offsets such as 1.005 MHz
// do not lose a hertz on every save.
inline double HzToMHz(std::uint32_t hz) {
    return hz / 1000000.0;
}
std::uint32_t MHzToHz(double mhz);

// The channel table index that a start-up channel number names, or -1 when it names none:
// 0..499 are CH0..CH499 (indexes 5..504), 1000..1004 indexes 0..4. 500..999 name no channel.
int StartupChannelIndex(std::int32_t v);
