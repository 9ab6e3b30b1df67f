#include "files/ini_file.h"
#include "files/safe_file.h"
#include "files/utf8_path.h"
#include "memory/ascii_text.h"

#include <filesystem>

namespace {

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i]))
            return false;
    return true;
}

} // namespace

bool IniFile::Load(const std::string& path) {
    lines_.clear();
    std::string text;
    // Only a regular file, read without waiting and only so far: a FIFO, a device or /dev/zero
    // standing in for it gives the defaults.
    if (ReadFileContents(path, text, kMaxIniFileBytes, FileKinds::RegularOnly) != 0 ||
        text.size() > kMaxIniFileBytes)
        return false;
    Parse(text);
    return true;
}

void IniFile::Parse(std::string_view text) {
    lines_.clear();
    std::string section;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line{std::string(raw), {}, {}, {}};
        std::string_view t = Trim(raw, kWhiteSpace);
        if (t.size() >= 2 && t.front() == '[') {
            auto close = t.find(']');
            if (close != std::string_view::npos) {
                section = std::string(Trim(t.substr(1, close - 1), kWhiteSpace));
                line.section = section;
            }
        } else if (auto eq = t.find('='); eq != std::string_view::npos && t.front() != ';') {
            line.section = section;
            line.key = std::string(Trim(t.substr(0, eq), kWhiteSpace));
            line.value = std::string(Trim(t.substr(eq + 1), kWhiteSpace));
        }
        lines_.push_back(std::move(line));
    }
}

const IniFile::Line* IniFile::Find(std::string_view section, std::string_view key) const {
    for (const Line& line : lines_)
        if (!line.key.empty() && SameText(line.section, section) && SameText(line.key, key))
            return &line;
    return nullptr;
}

std::string IniFile::Get(std::string_view section, std::string_view key, std::string_view fallback) const {
    const Line* line = Find(section, key);
    return line ? line->value : std::string(fallback);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (auto* line = const_cast<Line*>(Find(section, key))) {
        line->text = line->key + "=" + std::string(value);
        line->value = std::string(value);
        return;
    }
    Line added{std::string(key) + "=" + std::string(value), std::string(section), std::string(key),
               std::string(value)};
    // Goes after the last line of its section, or into a new section at the end.
    std::ptrdiff_t insertAt = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        bool heading = line.key.empty() && !line.section.empty();
        if ((heading || !line.key.empty()) && SameText(line.section, section))
            insertAt = static_cast<std::ptrdiff_t>(i) + 1;
    }
    if (insertAt < 0) {
        lines_.push_back(Line{"[" + std::string(section) + "]", std::string(section), {}, {}});
        insertAt = static_cast<std::ptrdiff_t>(lines_.size());
    }
    lines_.insert(lines_.begin() + insertAt, std::move(added));
}

std::string IniFile::Text() const {
    std::string out;
    for (const Line& line : lines_)
        out += line.text + "\n";
    return out;
}

bool IniFile::Save(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path target = Utf8Path(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    // What stands there and is no file (a FIFO, a device) is left alone, as Load leaves it.
    const auto kind = std::filesystem::status(target, ec).type();
    if (!ec && kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found)
        return false;
    // The data files' writer: a link is followed and the file keeps its mode, owner and group.
    return SaveFileContents(path, Text()) == 0;
}
