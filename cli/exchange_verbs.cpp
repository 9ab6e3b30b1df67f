// export-csv, import-csv and load: channel plans as CSV, and dump's JSON read back.
#include "cli/stop_signals.h"
#include "cli/verbs.h"
#include "exchange/csv_channels.h"
#include "exchange/model_json.h"
#include "files/data_file.h"
#include "memory/decoded_image.h"
#include "memory/default_image.h"

#include <cstdio>
#include <memory>

namespace {

// A data file's image and its decoded model.
std::unique_ptr<DecodedImage> LoadModel(const std::string& path) {
    auto model = std::make_unique<DecodedImage>();
    // An empty path means the default image, which is what LoadVerb passes when no --base is
    // given.
    if (path.empty())
        model->image = DefaultImage();
    else if (!LoadImageFile(path, model->image))
        return nullptr;
    // Decoding needs the image filled first. Whoever changes the decoded model afterwards must
    // call EncodeImage before writing the image.
    model->eeprom.DecodeImage();
    return model;
}

// Reports a failure on stderr itself, so callers only return their exit code.
bool ReadText(const std::string& path, std::string& text) {
    DataFileStatus status;
    if (ReadTextFile(path, text, &status))
        return true;
    std::fprintf(stderr, "tq7440-cli: %s %s\n", ShownName(path).c_str(), status.message().c_str());
    return false;
}

} // namespace

int ExportCsvVerb(const Args& given) {
    const auto args = FileOperands(given);
    if (!args || args->size() != 2)
        return UsageError();
    const Args& files = *args;
    auto model = LoadModel(files[0]);
    if (!model)
        return 1;
    if (OutputIsInput(files[1], files[0]))
        return 1;
    // Needs its name: an unnamed temporary would end at once, while this one lasts through the
    // write and its error message.
    const StopDeferred finishFirst;
    DataFileStatus status;
    if (!WriteTextFile(files[1], ExportCsv(model->eeprom.channels), &status)) {
        std::fprintf(stderr, "tq7440-cli: %s %s\n", ShownName(files[1]).c_str(), status.message().c_str());
        return 1;
    }
    return 0;
}

int ImportCsvVerb(const Args& args) {
    Args rest;
    bool replace = false;
    for (const std::string& a : args) {
        // The option may stand anywhere among the arguments; everything else goes on to
        // FileOperands.
        if (a == "--replace")
            replace = true;
        else
            rest.push_back(a);
    }
    const auto operands = FileOperands(rest);
    if (!operands || operands->size() != 3)
        return UsageError();
    const Args& files = *operands;
    // Only the CSV is compared with the output; files[1], the memory the channels are imported
    // into, is not.
    if (OutputIsInput(files[2], files[0]))
        return 1;
    std::string text;
    if (!ReadText(files[0], text))
        return 1;
    auto model = LoadModel(files[1]);
    if (!model)
        return 1;
    const CsvImport result = ImportCsv(text, model->eeprom.channels, replace);
    // A CSV that cannot be read ends here, before anything is written.
    if (!result.read) {
        std::fprintf(stderr, "tq7440-cli: %s: %s\n", ShownName(files[0]).c_str(), result.error.c_str());
        return 1;
    }
    for (const CsvReportLine& line : result.report)
        std::fprintf(stderr, "%s\n", line.text().c_str());
    std::fprintf(stderr, "%s\n", CsvImportSummary(result).c_str());
    // The order matters: the change goes into the decoded model, EncodeImage carries the model
    // into the image, and WriteImageFile is given only the image.
    ApplyAfter(result.change, model->eeprom.channels, model->eeprom.settings);
    model->eeprom.EncodeImage();
    return WriteImageFile(files[2], model->image);
}

int LoadVerb(const Args& args) {
    Args rest;
    std::string base;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--base") {
            // The end test comes first, as args[i + 1] does not exist when --base is the last
            // argument.
            if (i + 1 == args.size() || !IsFileName(args[i + 1]))
                return UsageError();
            // Steps over the value too, so "--base b in out" leaves in and out as the operands. Of
            // several --base options the last one counts.
            base = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    const auto operands = FileOperands(rest);
    if (!operands || operands->size() != 2)
        return UsageError();
    const Args& files = *operands;
    if (OutputIsInput(files[1], files[0]))
        return 1;
    std::string text;
    if (!ReadText(files[0], text))
        return 1;
    auto model = LoadModel(base);
    if (!model)
        return 1;
    // An empty string means success. On an error the model is dropped unwritten, however much of
    // the JSON it had taken.
    const std::string error = LoadModelJson(text, model->eeprom);
    if (!error.empty()) {
        std::fprintf(stderr, "tq7440-cli: %s: %s\n", ShownName(files[0]).c_str(), error.c_str());
        return 1;
    }
    model->eeprom.EncodeImage();
    return WriteImageFile(files[1], model->image);
}
