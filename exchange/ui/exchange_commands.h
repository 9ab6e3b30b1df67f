#pragma once
// File menu commands that move the channel plan to and from other forms: CSV export and import,
// printing and the PDF export. They borrow the main window's model and prompts, and print the
// settings as its SettingsReader gives them; the window applies an import's changes itself, as one
// step.
#include "exchange/csv_channels.h"
#include "ui/command_state.h"
#include "ui/shown_settings.h"

#include <QString>
#include <functional>
#include <optional>

class CEeprom;
class QWidget;
struct DocumentFiles;
class UserPrompts;

// Shows the import's report window modally; tests put a fake here.
using ImportReportRunner = std::function<void(QWidget*, const CsvImport&, const QString& fileName)>;
ImportReportRunner DefaultImportReport();

class ExchangeCommands {
  public:
    ExchangeCommands(const CommandState& state, SettingsReader settingsAsShown);

    // True when the file was written; a failure has been shown.
    bool ExportCsv();
    // The changes of the chosen file's rows, read onto the model's channels (which are not
    // changed), after the report window; nothing when the user cancelled or the file could not be
    // read (shown). Whether channels that no row names are emptied is asked first.
    std::optional<MemoryChange> ImportCsv();
    // The system's print dialog, then the pages.
    void Print();
    bool ExportPdf();

    ImportReportRunner showReport = DefaultImportReport();

  private:
    QString FileName() const;

    CEeprom& eeprom_;
    const DocumentFiles& files_;
    UserPrompts& prompts_;
    SettingsReader settingsAsShown_;
    QWidget* parent_;
};

// `tq7440 --print-to-pdf IN.dat OUT.pdf`: the exit status; a failure is one line on stderr.
int PrintToPdf(const QString& dataFile, const QString& pdfFile, const SettingsReader& settingsAsShown);

// The pages as a PDF at `path`, saved as data files are: crash-safe, and a pipe or device written
// directly. Empty on success, else the reason ("cannot be written: Permission denied").
QString SaveChannelPdf(const QString& path, const CEeprom& eeprom, const std::vector<SettingsGroup>& settings,
                       const QString& fileName);
