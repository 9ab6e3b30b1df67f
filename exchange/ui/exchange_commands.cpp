/*
 * Runs the user's exchange commands (CSV export and import, printing, PDF export) and a PDF
 * conversion that works without dialogs. The dialog commands ask for a file or printer first, then
 * do the work, and show failures through prompts_; a cancelled dialog ends the command silently.
 * Both PDF routes meet in SaveChannelPdf, which draws into a temporary folder and then stores the
 * finished bytes at the target. Each file export first checks that its target is not the data file
 * it came from.
 */
#include "exchange/ui/exchange_commands.h"

#include "exchange/ui/channel_print.h"
#include "exchange/ui/import_report_dlg.h"
#include "files/data_file.h"
#include "files/document_files.h"
#include "memory/decoded_image.h"
#include "ui/file_status_text.h"
#include "ui/local_paths.h"
#include "ui/status_note.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>

namespace {

QString Detail(const QString& path, const DataFileStatus& status) {
    return path + QLatin1Char(' ') + FileStatusText(status);
}

// The data file's name with another extension, as a file dialog's first suggestion.
QString SuggestedName(const DocumentFiles& files, const char* suffix) {
    // Only the last extension is replaced: "plan.v2.dat" suggests "plan.v2.csv". A document
    // without a file name gets no suggestion.
    if (files.fileName.empty())
        return {};
    return QFileInfo(FromLocal(files.fileName)).completeBaseName() + QLatin1Char('.') + QLatin1String(suffix);
}

// Whether the two paths name one file (through links too); false when either does not exist.
bool SameFile(const std::string& a, const std::string& b) {
    // The error_code overload reports failure without throwing. A target that does not exist yet
    // therefore counts as a different file, which is the usual case for an export.
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

// An export must never replace the data file it was made from.
QString OverwritesDataFile(const QString& chosen, const DocumentFiles& files) {
    // An empty result means the export may go ahead; otherwise it is the complete message to show,
    // with the path already in it.
    if (!SameFile(LocalPath(chosen), files.filePath))
        return {};
    return QCoreApplication::translate("ExchangeCommands", "%1 is the data file being edited").arg(chosen);
}

} // namespace

// Returns an empty string on success, otherwise the reason without the path. The texts are worded
// to follow a path and a space, which ExportPdf and PrintToPdf put in front.
QString SaveChannelPdf(const QString& path, const CEeprom& eeprom, const std::vector<SettingsGroup>& settings,
                       const QString& fileName) {
    // The printer writes a file as it paints; it paints into a private folder, and the finished
    // PDF is then saved like any other file.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QStringLiteral("cannot be drawn: no temporary folder: ") + scratch.errorString();
    const QString drawn = scratch.filePath(QStringLiteral("pages.pdf"));
    QFile pages(drawn);
    if (!ExportChannelPdf(drawn, eeprom, settings, fileName))
        return QStringLiteral("cannot be drawn");
    if (!pages.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be drawn: ") + pages.errorString();
    // The whole PDF is held in memory, so the target is not touched until drawing has succeeded.
    // toStdString() copies by length and so keeps zero bytes, which binary PDF data may contain.
    const QByteArray bytes = pages.readAll();
    DataFileStatus status;
    if (WriteTextFile(LocalPath(path), bytes.toStdString(), &status) != 1)
        return QString::fromStdString(status.message());
    return {};
}

// exec() blocks until the report is closed, so with this runner ImportCsv hands its change to the
// caller only after the user has seen the report.
ImportReportRunner DefaultImportReport() {
    return [](QWidget* parent, const CsvImport& result, const QString& fileName) {
        ImportReportDlg dialog(result, fileName, parent);
        dialog.exec();
    };
}

// The settings reader is only stored here. Print and ExportPdf call it with eeprom_ each time,
// after the user has confirmed the dialog.
ExchangeCommands::ExchangeCommands(const CommandState& state, SettingsReader settingsAsShown)
    : eeprom_(state.eeprom), files_(state.files), prompts_(state.prompts),
      settingsAsShown_(std::move(settingsAsShown)), parent_(state.parent) {}

// The name that appears in the page header, as the print job's name and as the PDF's document
// name, with a fallback for a document that has no file yet.
QString ExchangeCommands::FileName() const {
    return files_.fileName.empty() ? QString::fromLatin1(kUntitled) : FromLocal(files_.fileName);
}

// Returns true only once the file is written; a cancelled dialog and a reported error both give
// false.
bool ExchangeCommands::ExportCsv() {
    UserPrompts::FileDialog dialog{QCoreApplication::translate("ExchangeCommands", "Export CSV"),
                                   QCoreApplication::translate("ExchangeCommands", "CSV Files(*.csv)"),
                                   QStringLiteral("csv"), SuggestedName(files_, "csv")};
    const std::optional<QString> chosen = prompts_.SaveFile(parent_, dialog);
    if (!chosen)
        return false;
    if (const QString refused = OverwritesDataFile(*chosen, files_); !refused.isEmpty()) {
        prompts_.Error(parent_, QCoreApplication::translate("ExchangeCommands", "CSV Export Error"), refused);
        return false;
    }
    DataFileStatus status;
    // The leading :: picks the free function that builds the text; inside this class the plain
    // name would find this method.
    if (WriteTextFile(LocalPath(*chosen), ::ExportCsv(eeprom_.channels), &status) != 1) {
        prompts_.Error(parent_, QCoreApplication::translate("ExchangeCommands", "CSV Export Error"),
                       Detail(*chosen, status));
        return false;
    }
    const int exported = MemoryChannelsInUse(eeprom_.channels);
    const QString file = QFileInfo(*chosen).fileName();
    // Each text takes its own placeholders: arg() fills the lowest number first.
    ShowStatusNote(parent_,
                   exported == 1
                       ? QCoreApplication::translate("ExchangeCommands", "Exported 1 channel to %1").arg(file)
                       : QCoreApplication::translate("ExchangeCommands", "Exported %1 channels to %2")
                             .arg(exported)
                             .arg(file));
    return true;
}

// Returns the change for the caller to use, or nullopt when the user cancels, the file cannot be
// read or its text is rejected. Only the last two show an error.
std::optional<MemoryChange> ExchangeCommands::ImportCsv() {
    UserPrompts::FileDialog dialog{QCoreApplication::translate("ExchangeCommands", "Import CSV"),
                                   QCoreApplication::translate("ExchangeCommands", "CSV Files(*.csv)"),
                                   QString(), QString()};
    const std::optional<QString> chosen = prompts_.OpenFile(parent_, dialog);
    if (!chosen)
        return std::nullopt;
    std::string text;
    DataFileStatus status;
    if (!ReadTextFile(LocalPath(*chosen), text, &status)) {
        prompts_.Error(parent_, QCoreApplication::translate("ExchangeCommands", "CSV Import Error"),
                       Detail(*chosen, status));
        return std::nullopt;
    }
    // There are three outcomes: Yes and No become the last argument of ::ImportCsv, while Cancel
    // leaves before that call is made. No is passed as the preset answer, the one that keeps the
    // other channels.
    const UserPrompts::Answer replace =
        prompts_.Question(parent_,
                          QCoreApplication::translate("ExchangeCommands",
                                                      "Empty the channels that the file does not name?\n\n"
                                                      "Yes: the file's rows become the whole channel plan.\n"
                                                      "No: the other channels keep their contents."),
                          kMessageTitle, UserPrompts::Answer::No);
    if (replace == UserPrompts::Answer::Cancel)
        return std::nullopt;
    const CsvImport result = ::ImportCsv(text, eeprom_.channels, replace == UserPrompts::Answer::Yes);
    if (!result.read) {
        prompts_.Error(parent_, QCoreApplication::translate("ExchangeCommands", "CSV Import Error"),
                       *chosen + QStringLiteral(": ") + QString::fromStdString(result.error));
        return std::nullopt;
    }
    // The report is optional: with no runner set, the import goes on without it and the change is
    // still returned.
    if (showReport)
        showReport(parent_, result, QFileInfo(*chosen).fileName());
    return result.change;
}

void ExchangeCommands::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // Page size and name are set before the dialog opens, so it starts from them; whatever the
    // user then picks in the dialog is what PrintChannelPlan measures.
    printer.setPageSize(SystemPageSize());
    printer.setDocName(FileName());
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QCoreApplication::translate("ExchangeCommands", "Print"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintChannelPlan(printer, eeprom_, settingsAsShown_(eeprom_), FileName(), QDate::currentDate()))
        prompts_.Error(parent_, QCoreApplication::translate("ExchangeCommands", "Print Error"),
                       printer.printerName());
}

bool ExchangeCommands::ExportPdf() {
    UserPrompts::FileDialog dialog{QCoreApplication::translate("ExchangeCommands", "Export PDF"),
                                   QCoreApplication::translate("ExchangeCommands", "PDF Files(*.pdf)"),
                                   QStringLiteral("pdf"), SuggestedName(files_, "pdf")};
    const std::optional<QString> chosen = prompts_.SaveFile(parent_, dialog);
    if (!chosen)
        return false;
    // One string carries the outcome through both steps, and SaveChannelPdf runs only if the first
    // left it empty. The path is added just to the second step's errors, since the refusal already
    // names it.
    QString error = OverwritesDataFile(*chosen, files_);
    if (error.isEmpty()) {
        error = SaveChannelPdf(*chosen, eeprom_, settingsAsShown_(eeprom_), FileName());
        if (!error.isEmpty())
            error = *chosen + QLatin1Char(' ') + error;
    }
    if (!error.isEmpty()) {
        prompts_.Error(parent_, QCoreApplication::translate("ExchangeCommands", "PDF Export Error"), error);
        return false;
    }
    return true;
}

// Returns 0 on success and 1 on failure, like a process exit status, and writes errors to stderr
// as no window is involved.
int PrintToPdf(const QString& dataFile, const QString& pdfFile, const SettingsReader& settingsAsShown) {
    auto memory = std::make_unique<DecodedImage>();
    // LoadDataFile needs somewhere to put this flag; the conversion does not use it.
    int readOnly = 0;
    DataFileStatus status;
    if (LoadDataFile(LocalPath(dataFile), memory->image, readOnly, &status) != 1) {
        std::fprintf(stderr, "tq7440: %s %s\n", qPrintable(dataFile), status.message().c_str());
        return 1;
    }
    // Naming the input as the output is refused before anything is drawn, also when the two paths
    // differ but lead to one file through a link.
    if (SameFile(LocalPath(dataFile), LocalPath(pdfFile))) {
        std::fprintf(stderr, "tq7440: %s is the input file\n", qPrintable(pdfFile));
        return 1;
    }
    CEeprom& eeprom = memory->eeprom;
    // Decoding has to come after the load and before the next step, where both the settings reader
    // and the channel rows take their values from `eeprom`.
    eeprom.DecodeImage();
    if (const QString error =
            SaveChannelPdf(pdfFile, eeprom, settingsAsShown(eeprom), QFileInfo(dataFile).fileName());
        !error.isEmpty()) {
        std::fprintf(stderr, "tq7440: %s %s\n", qPrintable(pdfFile), qPrintable(error));
        return 1;
    }
    return 0;
}
