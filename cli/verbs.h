#pragma once
// The verbs of tq7440-cli. Each takes the arguments after the verb and returns the exit status:
// 0 success, 1 failure (a line on stderr says why), 2 a wrong command line.
#include "memory/image.h"

#include <optional>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

int DumpVerb(const Args& args);
int ListVerb(const Args& args);
int NormalizeVerb(const Args& args);
int NewVerb(const Args& args);
// read, write and flash: transfers with the radio (cli/link_verbs.cpp).
int ReadVerb(const Args& args);
int WriteVerb(const Args& args);
int FlashVerb(const Args& args);
// ports [--json]: the serial ports found (cli/ports_verb.cpp).
int PortsVerb(const Args& args);
// diff and backups (cli/compare_verbs.cpp).
int DiffVerb(const Args& args);
int BackupsVerb(const Args& args);
// export-csv, import-csv and load: other formats (cli/exchange_verbs.cpp).
int ExportCsvVerb(const Args& args);
int ImportCsvVerb(const Args& args);
int LoadVerb(const Args& args);

struct Verb {
    const char* name;
    const char* usage;
    int (*run)(const Args&);
    bool watchesStop = false; // looks at StopSignal() itself (cli/stop_signals.h)
};

// One line per difference.
std::string DifferencesText(const std::vector<struct MemoryDifference>& differences);
// A data file into `image`, or false after a line on stderr naming the file and the reason. A
// file not in the written form loads with a warning line naming its first such line.
bool LoadImageFile(const std::string& path, RadioImage& image);
void WarnOfUnusualForm(const std::string& path, const struct DataFileStatus& status);
// 0 when written, 1 after a line on stderr.
int WriteImageFile(const std::string& path, const RadioImage& image);

// Prints the usage of every verb to stderr and returns 2.
int UsageError();

// The operands of a verb that takes only files: "--" ends the options, and any other argument
// that starts with "-" is not a file name. nullopt means a wrong command line.
std::optional<Args> FileOperands(const Args& args);
// A file name given as an option's value must not look like an option either.
bool IsFileName(const std::string& arg);

// A file name as messages show it: control characters and bytes that are not UTF-8 escaped, so
// that a name never splits or colours a line.
std::string ShownName(const std::string& path);
// True after one line on stderr when `output` is the file `input` (also by another name): the
// input would be lost before it was read whole.
bool OutputIsInput(const std::string& output, const std::string& input);

// Writes `text` to stdout and flushes it; on failure prints one line naming the error.
bool WriteStdout(const std::string& text);
