// The compare window's list, off screen: channels only, and the worst case, where a setting of
// every page differs and all six dialogs are built on both sides.
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "offscreen_app.h"
#include "settings/ui/settings_pages.h"
#include "ui/shown_differences.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

void Compare(benchmark::State& state, const std::function<void(CEeprom&)>& change) {
    auto before = std::make_unique<RadioImage>(DefaultImage());
    auto after = std::make_unique<RadioImage>(*before);
    {
        CEeprom e(*after);
        e.DecodeImage();
        change(e);
        e.EncodeImage();
    }
    const SettingsPageTable pages = DefaultSettingsPages();
    for (auto _ : state)
        benchmark::DoNotOptimize(ShownDifferences(*before, *after, pages));
}

void BM_Compare500Channels(benchmark::State& state) {
    Compare(state, [](CEeprom& e) {
        for (int n = 0; n < 500; ++n) {
            ChannelRecord c = NewChannelDefaults();
            c.frequency = (144000000 + 12500 * n) / 1000000.0;
            e.channels[kFirstMemoryChannel + n] = c;
        }
    });
}
BENCHMARK(BM_Compare500Channels)->Unit(benchmark::kMillisecond);

void BM_CompareEverySettingsPage(benchmark::State& state) {
    Compare(state, [](CEeprom& e) {
        e.settings.keyLock = 1;              // Startup
        e.settings.beep = 0;                 // Function Setup
        e.settings.vfoUpperLimit = 150;      // VFO Setup
        e.settings.priorityScan = 1;         // Scan Setup
        e.settings.dtmfMonitor = 0;          // DTMF
        e.settings.twoToneBanks[0].type = 0; // 2Tone
    });
}
BENCHMARK(BM_CompareEverySettingsPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    PrepareOffscreenBenchmark();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
