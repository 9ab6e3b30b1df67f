// The PDF of 500 channels and the settings page, off screen. Target: at most 1 s.
#include "exchange/ui/channel_print.h"
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "settings/ui/settings_snapshot.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_Pdf500Channels(benchmark::State& state) {
    auto image = std::make_unique<RadioImage>(DefaultImage());
    CEeprom eeprom(*image);
    eeprom.DecodeImage();
    for (int n = 0; n < 500; ++n) {
        ChannelRecord c = NewChannelDefaults();
        // The last channel, n = 499, gets 144 + 499 * 0.0125 = 150.2375 MHz.
        c.frequency = (144000000 + 12500 * n) / 1000000.0;
        c.setName("CH" + std::to_string(n));
        // No EncodeImage follows, as the export is handed the decoded tables.
        eeprom.channels[kFirstMemoryChannel + n] = c;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    // SettingsAsShown is called inside the loop, so its cost counts towards the figure along with
    // the PDF's.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ExportChannelPdf(pdf, eeprom, SettingsAsShown(eeprom), QStringLiteral("plan.dat")));
}
BENCHMARK(BM_Pdf500Channels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Has to run before QApplication is built, which picks its platform then. A value already set
    // is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Qt sees just the program name; the benchmark flags are left for Initialize.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
