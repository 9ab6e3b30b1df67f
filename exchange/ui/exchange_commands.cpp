#include "exchange/ui/exchange_commands.h"

#include "exchange/ui/channel_print.h"
#include "exchange/ui/import_report_dlg.h"
#include "files/data_file.h"
#include "files/document_files.h"
#include "memory/eeprom.h"
#include "shell/ui/file_commands.h"
#include "ui/status_note.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdio>

namespace {

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Detail(const QString& path, const DataFileStatus& status) {
    return path + QLatin1Char(' ') + QString::fromStdString(status.message());
}

// The data file's name with another extension, as a file dialog's first suggestion.
QString SuggestedName(const DocumentFiles& files, const char* suffix) {
    if (files.fileName.empty())
        return {};
    return QFileInfo(FromLocal(files.fileName)).completeBaseName() + QLatin1Char('.') + QLatin1String(suffix);
}

} // namespace

ImportReportRunner DefaultImportReport() {
    return [](QWidget* parent, const CsvImport& result, const QString& fileName) {
        ImportReportDlg dialog(result, fileName, parent);
        dialog.exec();
    };
}

ExchangeCommands::ExchangeCommands(CEeprom& eeprom, const DocumentFiles& files, UserPrompts& prompts,
                                   QWidget* parent)
    : eeprom_(eeprom), files_(files), prompts_(prompts), parent_(parent) {}

QString ExchangeCommands::FileName() const {
    return files_.fileName.empty() ? QString::fromLatin1(kUntitled) : FromLocal(files_.fileName);
}

bool ExchangeCommands::ExportCsv() {
    UserPrompts::FileDialog dialog{QStringLiteral("Export CSV"), kCsvFilter, QStringLiteral("csv"),
                                   SuggestedName(files_, "csv")};
    const std::optional<QString> chosen = prompts_.SaveFile(parent_, dialog);
    if (!chosen)
        return false;
    DataFileStatus status;
    if (WriteTextFile(LocalPath(*chosen), ::ExportCsv(eeprom_.channels), &status) != 1) {
        prompts_.Error(parent_, QStringLiteral("CSV Export Error"), Detail(*chosen, status));
        return false;
    }
    const int exported = MemoryChannelsInUse(eeprom_.channels);
    ShowStatusNote(parent_,
                   (exported == 1
                        ? QCoreApplication::translate("ExchangeCommands", "Exported 1 channel to %2")
                        : QCoreApplication::translate("ExchangeCommands", "Exported %1 channels to %2"))
                       .arg(exported)
                       .arg(QFileInfo(*chosen).fileName()));
    return true;
}

std::optional<MemoryChange> ExchangeCommands::ImportCsv() {
    UserPrompts::FileDialog dialog{QStringLiteral("Import CSV"), kCsvFilter, QString(), QString()};
    const std::optional<QString> chosen = prompts_.OpenFile(parent_, dialog);
    if (!chosen)
        return std::nullopt;
    std::string text;
    DataFileStatus status;
    if (!ReadTextFile(LocalPath(*chosen), text, &status)) {
        prompts_.Error(parent_, QStringLiteral("CSV Import Error"), Detail(*chosen, status));
        return std::nullopt;
    }
    const UserPrompts::Answer replace =
        prompts_.Question(parent_,
                          QStringLiteral("Empty the channels that the file does not name?\n\n"
                                         "Yes: the file's rows become the whole channel plan.\n"
                                         "No: the other channels keep their contents."),
                          kMessageTitle, UserPrompts::Answer::No);
    if (replace == UserPrompts::Answer::Cancel)
        return std::nullopt;
    const CsvImport result = ::ImportCsv(text, eeprom_.channels, replace == UserPrompts::Answer::Yes);
    if (!result.read) {
        prompts_.Error(parent_, QStringLiteral("CSV Import Error"),
                       *chosen + QStringLiteral(": ") + QString::fromStdString(result.error));
        return std::nullopt;
    }
    if (showReport)
        showReport(parent_, result, QFileInfo(*chosen).fileName());
    return result.change;
}

void ExchangeCommands::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(SystemPageSize());
    printer.setDocName(FileName());
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintChannelPlan(printer, eeprom_, FileName(), QDate::currentDate()))
        prompts_.Error(parent_, QStringLiteral("Print Error"), printer.printerName());
}

bool ExchangeCommands::ExportPdf() {
    UserPrompts::FileDialog dialog{QStringLiteral("Export PDF"), kPdfFilter, QStringLiteral("pdf"),
                                   SuggestedName(files_, "pdf")};
    const std::optional<QString> chosen = prompts_.SaveFile(parent_, dialog);
    if (!chosen)
        return false;
    if (!ExportChannelPdf(*chosen, eeprom_, FileName())) {
        prompts_.Error(parent_, QStringLiteral("PDF Export Error"), *chosen);
        return false;
    }
    return true;
}

int PrintToPdf(const QString& dataFile, const QString& pdfFile) {
    auto image = std::make_unique<RadioImage>();
    int readOnly = 0;
    DataFileStatus status;
    if (LoadDataFile(LocalPath(dataFile), *image, readOnly, &status) != 1) {
        std::fprintf(stderr, "tq7440: %s %s\n", qPrintable(dataFile), status.message().c_str());
        return 1;
    }
    CEeprom eeprom(*image);
    eeprom.DecodeImage();
    if (!ExportChannelPdf(pdfFile, eeprom, QFileInfo(dataFile).fileName())) {
        std::fprintf(stderr, "tq7440: %s cannot be written\n", qPrintable(pdfFile));
        return 1;
    }
    return 0;
}
