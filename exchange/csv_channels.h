#pragma once
// Channel plans as the CSV layout that radio programming tools and repeater directories share:
// one row per memory channel, the columns named by the header line.
#include "memory/eeprom.h"
#include "memory/memory_change.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kCsvHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                          "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,"
                                          "Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// The header line, then one row per memory channel CH0..CH499 in use; UTF-8, LF line ends.
std::string ExportCsv(const ChannelTable& channels);
// The fields without a column of their own, as "bclo=0 toneCall=0 ... txType=0".
std::string CsvComment(const ChannelRecord& channel);

// A skipped row or a warning: "line N (Location L): skipped: REASON" or "line N (Location L): REASON"
// ("(no Location)" for a row without one); one about the whole file: "line N: REASON".
struct CsvReportLine {
    int line = 0;
    std::string location; // the row's Location text
    bool skipped = false;
    std::string message;
    bool fileWide = false; // the header, or how the file's powers were read
    std::string text() const;
};

struct CsvImport {
    bool read = false; // false: the text has no usable header (`error` says why)
    std::string error;
    std::vector<CsvReportLine> report; // one per skipped row and per warning, in file order
    MemoryChange change;               // every channel whose record differs, in channel order
    int imported = 0;                  // channels that a row set
};

// "3 channels imported, 1 row skipped, 2 warnings": the report's last line.
std::string CsvImportSummary(const CsvImport& result);

// Reads a channel plan onto `channels` (which it does not change). Each usable row sets the
// memory channel at its Location, starting from the editor's new-channel values; with `replace`
// every other memory channel is emptied, otherwise it keeps its contents.
CsvImport ImportCsv(std::string_view text, const ChannelTable& channels, bool replace);
