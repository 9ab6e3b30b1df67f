// Codec and data file speed. Targets: decode plus encode of the whole image at most 20 us; loading
// plus writing a data file at most 2 ms.
#include "files/data_file.h"
#include "memory/default_image.h"
#include "memory/eeprom.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

// The factory image with every memory channel in use, so that the codecs do their full work.
RadioImage BusyImage() {
    RadioImage image = DefaultImage();
    // The codec works on this very image: it keeps its tables apart, and EncodeImage below brings
    // the edits back into the image that is returned.
    CEeprom eeprom(image);
    eeprom.DecodeImage();
    // A fixed seed gives every run the same frequencies and skip flags, so timings compare like
    // with like.
    std::mt19937 rng(1);
    for (int k = 0; k < kChannelCount; ++k) {
        ChannelRecord& c = eeprom.channels[k];
        // The call channel serves as the base record. Once k reaches kCall the base itself has
        // been edited, which does no harm: the four fields changed below are set anew for each
        // channel.
        c = eeprom.channels[kCall];
        // Counted in whole hertz and divided once, so no rounding error builds up. The remainder
        // runs 0..159, which gives 144.0000 to 145.9875 MHz in 12.5 kHz steps.
        c.frequency = (144000000 + 12500 * static_cast<int>(rng() % 160)) / 1000000.0;
        c.setName("CH" + std::to_string(k));
        c.invalid = 0;
        c.skip = static_cast<int>(rng() % 2);
    }
    eeprom.settings.setPowerOnMessage("HELLO");
    eeprom.settings.setAutoDialMemory(0, "0123456789*#");
    eeprom.EncodeImage();
    return image;
}

void BM_DecodeImage(benchmark::State& state) {
    RadioImage image = BusyImage();
    CEeprom eeprom(image);
    for (auto _ : state) {
        eeprom.DecodeImage();
        benchmark::DoNotOptimize(eeprom.channels.data());
    }
}
BENCHMARK(BM_DecodeImage);

void BM_EncodeImage(benchmark::State& state) {
    RadioImage image = BusyImage();
    CEeprom eeprom(image);
    // Untimed, but needed: it fills the tables that the loop encodes.
    eeprom.DecodeImage();
    for (auto _ : state) {
        eeprom.EncodeImage();
        benchmark::DoNotOptimize(image.data());
        // Makes the compiler treat the encoded bytes as read, so it can't drop the stores of a
        // pass that the next one repeats.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeImage);

void BM_DecodeEncode(benchmark::State& state) {
    RadioImage image = BusyImage();
    CEeprom eeprom(image);
    for (auto _ : state) {
        eeprom.DecodeImage();
        eeprom.EncodeImage();
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeEncode);

class TempFolder {
  public:
    TempFolder() {
        // mkdtemp needs the six trailing X and overwrites them in place, hence a modifiable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "tq7440-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string file(const char* name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// What Open followed by Save does to the disk: read a data file, write it back crash-safe.
void BM_LoadAndWriteDataFile(benchmark::State& state) {
    TempFolder dir;
    const std::string path = dir.file("radio.dat");
    RadioImage image = BusyImage();
    if (WriteDataFile(path, image) != 1)
        std::abort();
    int readOnly = 0;
    for (auto _ : state) {
        // A failed load skips the write. Each pass writes back what it has just loaded, so the
        // contents stay the same throughout.
        if (LoadDataFile(path, image, readOnly) != 1 || WriteDataFile(path, image) != 1)
            state.SkipWithError("data file failed");
    }
}
BENCHMARK(BM_LoadAndWriteDataFile)->Unit(benchmark::kMicrosecond);

void BM_LoadDataFile(benchmark::State& state) {
    TempFolder dir;
    const std::string path = dir.file("radio.dat");
    RadioImage image = BusyImage();
    if (WriteDataFile(path, image) != 1)
        std::abort();
    int readOnly = 0;
    for (auto _ : state)
        if (LoadDataFile(path, image, readOnly) != 1)
            state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMicrosecond);

void BM_WriteDataFile(benchmark::State& state) {
    TempFolder dir;
    const std::string path = dir.file("radio.dat");
    const RadioImage image = BusyImage();
    // The first pass creates the file in the empty folder; later passes replace it.
    for (auto _ : state)
        if (WriteDataFile(path, image) != 1)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
