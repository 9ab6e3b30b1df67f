/*
 * Saves wire text to a file the user names, once they have agreed to the notice about its content.
 * SaveTransferLogCommand just turns away an empty trace and supplies the caption and file name;
 * SaveWireText does the asking, writing and reporting, so its other callers give the same notice.
 * Backing out of either question writes nothing.
 */
#include "link/ui/transfer_log_command.h"

#include "ui/status_note.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

bool SaveWireText(QWidget* parent, UserPrompts& prompts, const QString& caption, const QString& initialName,
                  const std::string& text) {
    if (!prompts.Confirm(parent, QCoreApplication::translate(
                                     "TransferLog", "The file holds the radio memory's bytes as they crossed "
                                                    "the wire. Nothing is sent anywhere: attach the file to "
                                                    "your report yourself.")))
        return false;
    const std::optional<QString> path = prompts.SaveFile(
        parent, {caption, QCoreApplication::translate("TransferLog", "Text Files(*.txt *.log)"),
                 QStringLiteral("txt"), initialName});
    if (!path)
        return false;
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure on the
    // way leaves an existing file of that name as it was. The tests below stop at the first
    // failure: commit() is not reached after a short write.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        prompts.Error(parent, QCoreApplication::translate("TransferLog", "The file could not be saved."),
                      *path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    ShowStatusNote(parent,
                   QCoreApplication::translate("TransferLog", "Saved %1").arg(QFileInfo(*path).fileName()));
    return true;
}

void SaveTransferLogCommand(QWidget* parent, UserPrompts& prompts, const TransferTrace& trace) {
    if (trace.Empty()) {
        prompts.Information(
            parent, QCoreApplication::translate(
                        "TransferLog", "No read, write or update has run since the program started."));
        return;
    }
    SaveWireText(parent, prompts, QCoreApplication::translate("TransferLog", "Save Transfer Log"),
                 QStringLiteral("tq7440-transfer.txt"), trace.Text());
}
