// dump, list and normalize: data files through the codec.
#include "channel_list/column_text.h"
#include "cli/stop_signals.h"
#include "cli/verbs.h"
#include "exchange/model_json.h"
#include "files/data_file.h"
#include "link/foreign_text.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"
#include "memory/memory_fields.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// Gives the form of a path used in messages; opening a file takes the original string.
std::string ShownName(const std::string& path) {
    return PrintableText(path);
}

// True, after a line on stderr, when both paths lead to the same existing file, however they are
// spelled: "a.dat" and "./a.dat" match. The caller then has nothing to print.
bool OutputIsInput(const std::string& output, const std::string& input) {
    std::error_code ec;
    // The overload with an error code reports a failed lookup instead of throwing. An output that
    // does not exist yet therefore counts as different from the input.
    if (input.empty() || !std::filesystem::equivalent(input, output, ec) || ec)
        return false;
    std::fprintf(stderr, "tq7440-cli: %s is the input file\n", ShownName(output).c_str());
    return true;
}

// A line number of 0 means there is nothing to report. The file has loaded either way, so this
// leaves the result alone.
void WarnOfUnusualForm(const std::string& path, const DataFileStatus& status) {
    if (status.unusualLine != 0)
        std::fprintf(stderr, "tq7440-cli: warning: %s %s\n", ShownName(path).c_str(),
                     status.warning().c_str());
}

// The one status object serves both outcomes: its warning after a load that worked, its message
// after one that failed. The read-only figure is dropped.
bool LoadImageFile(const std::string& path, RadioImage& image) {
    int readOnly = 0;
    DataFileStatus status;
    if (LoadDataFile(path, image, readOnly, &status)) {
        WarnOfUnusualForm(path, status);
        return true;
    }
    std::fprintf(stderr, "tq7440-cli: %s %s\n", ShownName(path).c_str(), status.message().c_str());
    return false;
}

// Returns an exit status, 0 or 1, so a verb can return it directly; LoadImageFile returns a bool
// instead.
int WriteImageFile(const std::string& path, const RadioImage& image) {
    // Has to be a named local that lives until the return, as a temporary would end before the
    // write begins. main turns a stop that came meanwhile into the exit status.
    const StopDeferred finishFirst;
    DataFileStatus status;
    if (!WriteDataFile(path, image, &status)) {
        std::fprintf(stderr, "tq7440-cli: %s %s\n", ShownName(path).c_str(), status.message().c_str());
        return 1;
    }
    return 0;
}

namespace {

// A data file's image and its decoded model.
std::unique_ptr<DecodedImage> loadDecoded(const std::string& path) {
    auto file = std::make_unique<DecodedImage>();
    if (!LoadImageFile(path, file->image))
        return nullptr;
    // Decoding works on the image held in the same object, so it has to follow a successful load.
    file->eeprom.DecodeImage();
    return file;
}
} // namespace

int DumpVerb(const Args& given) {
    auto args = FileOperands(given);
    if (!args || args->size() != 1)
        return UsageError();
    auto file = loadDecoded((*args)[0]);
    if (!file)
        return 1;
    return WriteStdout(DumpModelJson(file->eeprom)) ? 0 : 1;
}

int ListVerb(const Args& given) {
    auto args = FileOperands(given);
    if (!args || args->size() != 1)
        return UsageError();
    auto file = loadDecoded((*args)[0]);
    if (!file)
        return 1;
    CEeprom& eeprom = file->eeprom;
    // The whole list is gathered first, so there is a single write whose failure decides the exit
    // status.
    std::string out;
    for (int row = 0; row < kChannelCount; ++row) {
        ChannelRowTexts texts = ChannelRowText(eeprom, row);
        for (int c = 0; c < kColumnCount; ++c) {
            out += texts[c];
            // Tabs stand between columns and the last one ends the line: three columns would give
            // "a\tb\tc\n".
            out += c + 1 < kColumnCount ? '\t' : '\n';
        }
    }
    return WriteStdout(out) ? 0 : 1;
}

int NewVerb(const Args& given) {
    auto args = FileOperands(given);
    if (!args || args->size() != 1)
        return UsageError();
    return WriteImageFile((*args)[0], DefaultImage());
}

int NormalizeVerb(const Args& given) {
    auto args = FileOperands(given);
    if (!args || args->size() != 2)
        return UsageError();
    auto file = loadDecoded((*args)[0]);
    if (!file)
        return 1;
    CEeprom& eeprom = file->eeprom;
    // Encoding puts the model back into file->image, so OUT receives the re-encoded image and not
    // the bytes as loaded.
    eeprom.EncodeImage();
    return WriteImageFile((*args)[1], file->image);
}
