/*
 * Carries the application's settings between AppIniValues and the keys of an INI file. Each
 * function loads the file into an IniFile of its own, so no state survives between calls. The
 * writers change only their keys in what they loaded and save the whole, which is why loading must
 * come first: without it the other keys would be lost. The language has its own reader and writer
 * and is not part of AppIniValues.
 */
#include "files/app_ini.h"

#include "files/document_files.h"
#include "files/ini_file.h"
#include "memory/ascii_text.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr const char* kInitialize = "Initialize";
constexpr const char* kFile = "FILE";
constexpr std::size_t kComPortTextLength = 15;
constexpr const char* kReadBeforeWrite = "READ_BEFORE_WRITE";
constexpr const char* kLanguage = "LANGUAGE";
constexpr const char* kHiddenColumns = "HIDDEN_COLUMNS";

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // The bound includes text.size() so that the last item is handled like the others. For
    // "Offset,Skip" the items start at 0 and 7; no comma follows the second, so end becomes 11,
    // start 12, and the loop stops. Empty items, as in "a,,b" or an empty text, are dropped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item = Trim(std::string_view(text).substr(start, end - start), " ");
        if (!item.empty())
            items.emplace_back(item);
        start = end + 1;
    }
    return items;
}

// Items must not contain a comma, because SplitList would cut them there when the file is read
// back.
std::string JoinList(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

constexpr const char* kLastFolder = "LAST_FOLDER";

// Keys count from 1 while the list counts from 0: index 0 is RECENT1.
std::string RecentKey(std::size_t i) {
    return "RECENT" + std::to_string(i + 1);
}
} // namespace

std::uint16_t ParseComPort(std::string_view text) {
    text = text.substr(0, kComPortTextLength);
    std::size_t i = 0;
    // The cast matters because isspace and isdigit are undefined for negative values, which a
    // plain char above 127 may have.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // At most 15 digits: fits in 64 bits.
    std::uint64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    // A number no port has means the first port, never another one by wrapping around.
    if (value > 0xFFFF || (negative && value != 0))
        return 1;
    return static_cast<std::uint16_t>(value);
}

AppIniValues ReadAppIni(const std::string& path) {
    IniFile ini;
    ini.Load(path);
    AppIniValues values;
    values.comPort = ParseComPort(ini.Get(kInitialize, "COM_PORT", "1"));
    // The struct's own initial value is the fallback, so the default path is stated in one place.
    values.lastFilePath = ini.Get(kFile, "TQ-7440", values.lastFilePath);
    values.firmwarePath = ini.Get(kFile, "FW", values.firmwarePath);
    values.readBeforeWrite = ini.Get(kInitialize, kReadBeforeWrite, "0") == "1";
    values.hiddenColumns = SplitList(ini.Get(kInitialize, kHiddenColumns, ""));
    values.lastFolder = ini.Get(kFile, kLastFolder, "");
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        const std::string path = ini.Get(kFile, RecentKey(i), "");
        // Gaps close up here: with only RECENT1 and RECENT3 filled, the list has two entries, and
        // writing it back stores them as RECENT1 and RECENT2 and empties RECENT3.
        if (!path.empty())
            values.recentFiles.push_back(path);
    }
    return values;
}

bool WriteAppIni(const std::string& path, const AppIniValues& values) {
    IniFile ini;
    ini.Load(path);
    ini.Set(kInitialize, "COM_PORT", std::to_string(values.comPort));
    ini.Set(kFile, "TQ-7440", values.lastFilePath);
    ini.Set(kFile, "FW", values.firmwarePath);
    // A file that never had the key keeps the layout it always had.
    if (values.readBeforeWrite || !ini.Get(kInitialize, kReadBeforeWrite, "").empty())
        ini.Set(kInitialize, kReadBeforeWrite, values.readBeforeWrite ? "1" : "0");
    // An empty list must still be written over a key that has text, or the columns hidden earlier
    // would return at the next read.
    if (!values.hiddenColumns.empty() || !ini.Get(kInitialize, kHiddenColumns, "").empty())
        ini.Set(kInitialize, kHiddenColumns, JoinList(values.hiddenColumns));
    if (!values.lastFolder.empty() || !ini.Get(kFile, kLastFolder, "").empty())
        ini.Set(kFile, kLastFolder, values.lastFolder);
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        // Positions past the end of the list count as empty, which blanks leftover keys; entries
        // beyond kRecentFileCount are not saved.
        const std::string value = i < values.recentFiles.size() ? values.recentFiles[i] : std::string();
        if (!value.empty() || !ini.Get(kFile, RecentKey(i), "").empty())
            ini.Set(kFile, RecentKey(i), value);
    }
    return ini.Save(path);
}

std::string ReadAppIniLanguage(const std::string& path) {
    IniFile ini;
    ini.Load(path);
    return ini.Get(kInitialize, kLanguage, "");
}

bool WriteAppIniLanguage(const std::string& path, const std::string& language) {
    IniFile ini;
    ini.Load(path);
    ini.Set(kInitialize, kLanguage, language);
    return ini.Save(path);
}
