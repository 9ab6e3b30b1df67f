// Start-up of the main window and list fills, off screen. Prints the first (cold) start of the
// process separately, since every later start finds the toolkit's caches warm.
#include "channel_list/ui/channel_list_view.h"
#include "files/data_file.h"
#include "memory/default_image.h"
#include "shell/ui/zenor_dlg.h"
#include "ui/scripted_prompts.h"

#include "offscreen_app.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

QTemporaryDir* g_folder = nullptr;

std::string IniPath() {
    return g_folder->filePath(QStringLiteral("TQ-7440.ini")).toStdString();
}

void ShowAndWait(CZenorDlg& window) {
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents(); // the first paint
}

long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Remembered file or not: the window reads the INI file, loads or copies, decodes, fills, shows.
void BM_WindowShown(benchmark::State& state) {
    const bool withFile = state.range(0) != 0;
    QFile::remove(QString::fromStdString(IniPath()));
    if (withFile) {
        const std::string data = g_folder->filePath(QStringLiteral("last.dat")).toStdString();
        WriteDataFile(data, DefaultImage());
        QFile ini(QString::fromStdString(IniPath()));
        ini.open(QIODevice::WriteOnly);
        ini.write(("[FILE]\nTQ-7440=" + data + "\n").c_str());
    }
    ScriptedPrompts prompts;
    for (auto _ : state) {
        auto window = std::make_unique<CZenorDlg>(prompts, IniPath());
        ShowAndWait(*window);
        state.PauseTiming();
        window.reset(); // closing (and the INI write) is not start-up
        state.ResumeTiming();
    }
    state.SetLabel(withFile ? "remembered data file" : "first run, default image");
}
BENCHMARK(BM_WindowShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// FillChannelList(0) alone, and followed by the list's repaint of what it shows.
void BM_FillChannelList(benchmark::State& state) {
    const bool repaint = state.range(0) != 0;
    ScriptedPrompts prompts;
    CZenorDlg window(prompts, IniPath());
    ShowAndWait(window);
    for (auto _ : state) {
        window.FillChannelList(0);
        if (repaint)
            window.list()->viewport()->repaint();
    }
    state.SetLabel(repaint ? "rows 0..504 and repaint" : "rows 0..504");
}
BENCHMARK(BM_FillChannelList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FillOneRow(benchmark::State& state) {
    ScriptedPrompts prompts;
    CZenorDlg window(prompts, IniPath());
    ShowAndWait(window);
    for (auto _ : state)
        window.FillChannelList(kCall);
}
BENCHMARK(BM_FillOneRow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const auto processStart = Clock::now();
    PrepareOffscreenBenchmark();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QTemporaryDir folder;
    g_folder = &folder;
    {
        // The first start in this process, as a user's start: toolkit set-up included.
        ScriptedPrompts prompts;
        CZenorDlg window(prompts, IniPath());
        ShowAndWait(window);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
        std::printf("cold start, process entry to main window shown: %.1f ms; peak resident memory %ld KiB\n",
                    ms, PeakRssKiB());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak resident memory after the benchmarks: %ld KiB\n", PeakRssKiB());
    return 0;
}
