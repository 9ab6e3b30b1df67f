// The Edit menu's heavy commands over the whole memory table, off screen: paste of 500 rows, sort
// of 500 rows and the undo of each, with the list's refresh and repaint, also of texts never
// shown before. Then the
// memory that 500 single-cell edits keep in the undo history.
#include "channel_list/ui/channel_list_model.h"
#include "channel_list/ui/channel_list_view.h"
#include "editing/ui/edit_commands.h"
#include "editing/ui/edit_history.h"
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "shell/ui/zenor_dlg.h"
#include "ui/scripted_prompts.h"

#include "offscreen_app.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

QTemporaryDir* g_folder = nullptr;

// A window whose 500 memory channels are all in use, frequencies descending.
std::unique_ptr<CZenorDlg> FullWindow(ScriptedPrompts& prompts) {
    auto window = std::make_unique<CZenorDlg>(prompts, g_folder->filePath("TQ-7440.ini").toStdString());
    for (int k = kFirstMemoryChannel; k < kChannelCount; ++k) {
        ChannelRecord r = NewChannelDefaults();
        r.frequency = 173.0 - 0.0125 * (k - kFirstMemoryChannel);
        r.setName("M" + std::to_string(k));
        window->eeprom.channels[k] = r;
    }
    window->eeprom.EncodeImage();
    window->FillChannelList(0);
    window->buffers.markSaved();
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return window;
}

void SelectRows(CZenorDlg& window, int first, int last) {
    QItemSelection selection(window.listModel()->index(first, 0),
                             window.listModel()->index(last, kColumnCount - 1));
    window.list()->selectionModel()->select(selection,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool g_paint = true;
bool g_cold = false;

void Repaint(CZenorDlg& window) {
    if (g_paint)
        window.list()->viewport()->repaint();
}

// With `cold`, the list's font changes between runs, so that no cell text is laid out already:
// the cost of showing texts the list has never shown.
void ForgetLayouts(CZenorDlg& window, benchmark::State& state) {
    if (!g_cold)
        return;
    state.PauseTiming();
    QFont font = window.list()->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() == 0 ? 0.01 : 0);
    window.list()->setFont(font);
    state.ResumeTiming();
}

// Times `command` (after `select`), or with the benchmark's first argument set, its undo; the
// second argument adds the list's repaint, the third a font change before each timed part.
void RunCommand(benchmark::State& state, const char* what, const std::function<void(CZenorDlg&)>& prepare,
                const std::function<void(CZenorDlg&)>& select,
                const std::function<void(EditCommands&)>& command) {
    const bool undo = state.range(0) != 0;
    g_paint = state.range(1) != 0;
    g_cold = state.range(2) != 0;
    ScriptedPrompts prompts;
    auto window = FullWindow(prompts);
    prepare(*window);
    for (auto _ : state) {
        if (undo)
            state.PauseTiming();
        select(*window);
        if (!undo)
            ForgetLayouts(*window, state);
        command(window->editCommands());
        Repaint(*window);
        if (undo) {
            state.ResumeTiming();
            ForgetLayouts(*window, state);
            window->editHistory().stack().undo();
            Repaint(*window);
        } else {
            state.PauseTiming();
            window->editHistory().stack().undo();
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(undo ? "undo of the " : "") + what +
                   (g_paint ? (g_cold ? ", list refreshed and repainted, no text laid out before"
                                      : ", list refreshed and repainted")
                            : ", list model refreshed"));
}

// Rows VFO..CH494 pasted onto CH0..CH499: 500 rows change.
void BM_Paste500(benchmark::State& state) {
    RunCommand(
        state, "paste of 500 rows",
        [](CZenorDlg& window) {
            SelectRows(window, 0, 499);
            window.editCommands().Copy();
        },
        [](CZenorDlg& window) { SelectRows(window, kFirstMemoryChannel, kFirstMemoryChannel); },
        [](EditCommands& edit) { edit.Paste(); });
}

void BM_Sort500(benchmark::State& state) {
    RunCommand(
        state, "sort of 500 rows by frequency", [](CZenorDlg&) {},
        [](CZenorDlg& window) { SelectRows(window, kFirstMemoryChannel, kChannelCount - 1); },
        [](EditCommands& edit) { edit.SortByFrequency(); });
}

// Model refresh only, with the repaint, and with the repaint of texts never laid out.
void CommandArgs(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{0, 1}, {0, 1}, {0}})->Args({0, 1, 1})->Args({1, 1, 1})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Paste500)->Apply(CommandArgs);
BENCHMARK(BM_Sort500)->Apply(CommandArgs);

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 500 single-cell edits, each one step of the history; what the process holds afterwards.
void ReportCellEditMemory() {
    ScriptedPrompts prompts;
    auto window = FullWindow(prompts);
    ChannelListModel* model = window->listModel();
    const long residentBefore = ResidentKiB();
    const std::size_t heapBefore = mallinfo2().uordblks;
    for (int i = 0; i < 500; ++i) {
        const int row = kFirstMemoryChannel + i;
        model->setData(model->index(row, 2), QString::number(150.0 + 0.0125 * i, 'f', 4));
    }
    const std::size_t heapAfter = mallinfo2().uordblks;
    const long residentAfter = ResidentKiB();
    std::printf("500 single-cell edits: %d undo steps; heap in use +%zu KiB, resident +%ld KiB\n",
                window->editHistory().stack().count(), (heapAfter - heapBefore) / 1024,
                residentAfter - residentBefore);
}

} // namespace

int main(int argc, char** argv) {
    PrepareOffscreenBenchmark();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QTemporaryDir folder;
    g_folder = &folder;
    ReportCellEditMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
