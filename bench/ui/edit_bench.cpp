// The Edit menu's heavy commands over the whole memory table, off screen: paste of 500 rows, sort
// of 500 rows and the undo of each, every time with the list's refresh and repaint. Then the
// memory that 500 single-cell edits keep in the undo history.
#include "memory/default_image.h"
#include "memory/eeprom.h"
#include "shell/ui/channel_list_model.h"
#include "shell/ui/channel_list_view.h"
#include "shell/ui/edit_commands.h"
#include "shell/ui/edit_history.h"
#include "shell/ui/zenor_dlg.h"
#include "ui/scripted_prompts.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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

void Repaint(CZenorDlg& window) {
    if (g_paint)
        window.list()->viewport()->repaint();
}

// Rows VFO..CH494 pasted onto CH0..CH499: 500 rows change.
void BM_Paste500(benchmark::State& state) {
    const bool undo = state.range(0) != 0;
    g_paint = state.range(1) != 0;
    ScriptedPrompts prompts;
    auto window = FullWindow(prompts);
    EditCommands& edit = window->editCommands();
    SelectRows(*window, 0, 499);
    edit.Copy();
    for (auto _ : state) {
        if (undo)
            state.PauseTiming();
        SelectRows(*window, kFirstMemoryChannel, kFirstMemoryChannel);
        edit.Paste();
        Repaint(*window);
        if (undo) {
            state.ResumeTiming();
            window->editHistory().stack().undo();
            Repaint(*window);
        } else {
            state.PauseTiming();
            window->editHistory().stack().undo();
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(undo ? "undo of the paste" : "paste 500 rows") +
                   (g_paint ? ", list refreshed and repainted" : ", list model refreshed"));
}
BENCHMARK(BM_Paste500)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_Sort500(benchmark::State& state) {
    const bool undo = state.range(0) != 0;
    g_paint = state.range(1) != 0;
    ScriptedPrompts prompts;
    auto window = FullWindow(prompts);
    EditCommands& edit = window->editCommands();
    for (auto _ : state) {
        if (undo)
            state.PauseTiming();
        SelectRows(*window, kFirstMemoryChannel, kChannelCount - 1);
        edit.SortByFrequency();
        Repaint(*window);
        if (undo) {
            state.ResumeTiming();
            window->editHistory().stack().undo();
            Repaint(*window);
        } else {
            state.PauseTiming();
            window->editHistory().stack().undo();
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(undo ? "undo of the sort" : "sort 500 rows by frequency") +
                   (g_paint ? ", list refreshed and repainted" : ", list model refreshed"));
}
BENCHMARK(BM_Sort500)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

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
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg && type != QtInfoMsg && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
