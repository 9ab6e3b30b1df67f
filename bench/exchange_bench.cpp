// CSV export and import of 500 channels, and load of a full dump. Targets: export and import at
// most 5 ms each; load of a full dump at most 10 ms.
#include "exchange/csv_channels.h"
#include "exchange/model_json.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Every memory channel in use, with names, tones and offsets.
std::unique_ptr<DecodedImage> FullModel() {
    auto model = std::make_unique<DecodedImage>(DefaultImage());
    CEeprom& eeprom = model->eeprom;
    for (int n = 0; n < 500; ++n) {
        ChannelRecord c = NewChannelDefaults();
        c.frequency = (144000000 + 12500 * n) / 1000000.0;
        c.setName("CH" + std::to_string(n));
        c.offsetShift = static_cast<std::uint8_t>(n % 3);
        c.squelchType = static_cast<std::uint8_t>(n % 4);
        c.tone = static_cast<std::uint8_t>(n % 39);
        c.dcs = static_cast<std::uint8_t>(n % 104);
        eeprom.channels[kFirstMemoryChannel + n] = c;
    }
    eeprom.EncodeImage();
    eeprom.DecodeImage();
    return model;
}

void BM_ExportCsv500(benchmark::State& state) {
    auto model = FullModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportCsv(model->eeprom.channels));
}
BENCHMARK(BM_ExportCsv500)->Unit(benchmark::kMillisecond);

void BM_ImportCsv500(benchmark::State& state) {
    auto model = FullModel();
    const std::string csv = ExportCsv(model->eeprom.channels);
    auto target = FullModel();
    for (auto _ : state) {
        CsvImport r = ImportCsv(csv, target->eeprom.channels, true);
        benchmark::DoNotOptimize(r.change.channels.data());
    }
}
BENCHMARK(BM_ImportCsv500)->Unit(benchmark::kMillisecond);

void BM_LoadFullDump(benchmark::State& state) {
    auto model = FullModel();
    const std::string json = DumpModelJson(model->eeprom);
    auto target = FullModel();
    for (auto _ : state) {
        std::string error = LoadModelJson(json, target->eeprom);
        benchmark::DoNotOptimize(error.data());
    }
    state.counters["bytes"] = double(json.size());
}
BENCHMARK(BM_LoadFullDump)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
