/*
 * Loads a second radio image from disk and sets it against the current one, or puts it in its
 * place. Both commands read through LoadOrReport into a separate image, so a cancelled dialog or a
 * failed load leaves state.buffers.image untouched. Only BackupsCommand writes to that image, as
 * its last step.
 */
#include "shell/ui/memory_compare_commands.h"

#include "files/data_file.h"
#include "files/ui/backups_dlg.h"
#include "memory/image.h"
#include "ui/compare_dlg.h"
#include "ui/file_status_text.h"
#include "ui/shown_differences.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <memory>

namespace {
// Returns true without a word when the file loads; otherwise shows the path with the reason from
// `status` and returns false, so callers just stop. The read-only flag is dropped, since neither
// command makes the file the current document.
bool LoadOrReport(QWidget* parent, UserPrompts& prompts, const std::string& path, RadioImage& image) {
    int readOnly = 0;
    DataFileStatus status;
    if (LoadDataFile(path, image, readOnly, &status))
        return true;
    prompts.Error(parent, QCoreApplication::translate("MemoryCompare", "File Read Error"),
                  QString::fromStdString(path) + QLatin1Char(' ') + FileStatusText(status));
    return false;
}
} // namespace

void CompareWithCommand(const CommandState& state) {
    QWidget* parent = state.parent;
    UserPrompts& prompts = state.prompts;
    std::optional<QString> path =
        prompts.OpenFile(parent, {QCoreApplication::translate("MemoryCompare", "Compare With"),
                                  QCoreApplication::translate("MemoryCompare", "Dat Files(*.dat)"),
                                  QStringLiteral("dat"),
                                  {}});
    if (!path)
        return;
    auto file = std::make_unique<RadioImage>();
    if (!LoadOrReport(parent, prompts, path->toStdString(), *file))
        return;
    // The current memory goes first and the file second, matching the order of the column titles
    // "Current" and "File".
    CCompareDlg dialog(ShownDifferences(state.buffers.image, *file, state.pages),
                       QCoreApplication::translate("MemoryCompare", "Compare With %1").arg(*path),
                       QCoreApplication::translate("MemoryCompare", "Current"),
                       QCoreApplication::translate("MemoryCompare", "File"), CCompareDlg::Buttons::Close,
                       parent);
    dialog.exec();
}

bool BackupsCommand(const CommandState& state, const std::function<bool()>& mayReplace) {
    CBackupsDlg dialog(state.buffers.image, state.prompts, state.pages, BackupFolder(), state.parent);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().empty())
        return false;
    auto image = std::make_unique<RadioImage>();
    // The short circuit keeps the order: the user is asked about unsaved changes only when there
    // is a loaded backup to replace them with.
    if (!LoadOrReport(state.parent, state.prompts, dialog.chosenPath(), *image) || !mayReplace())
        return false;
    // Only the raw image is replaced. On true the caller must decode it into the model and refresh
    // the window, as CZenorDlg does in TakeImageAsRead.
    state.buffers.image = *image;
    return true;
}
