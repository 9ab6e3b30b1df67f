#pragma once
// A private-profile INI file: "[Section]" lines and "KEY=value" lines, no quoting or escapes,
// sections and keys looked up without regard to case. Lines that are neither (comments, blank
// lines) are kept as they are, so that writing a key leaves the rest of the file alone.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Far more than the application's few keys; what is larger is no INI file of ours.
inline constexpr std::size_t kMaxIniFileBytes = 1024 * 1024;

class IniFile {
  public:
    // False when the file cannot be read, is no regular file or is larger than kMaxIniFileBytes;
    // the object is then empty.
    bool Load(const std::string& path);
    void Parse(std::string_view text);

    // The value of section/key, or `fallback` when either is missing. Blanks around the value
    // are dropped.
    std::string Get(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Replaces the key's value, adding the section and the key when they are missing.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;
    // Writes the whole file crash-safe, as data files are (SaveFileContents); creates the folder
    // when it is missing. False when any step fails, and when the path names something other than
    // a regular file, which is left as it is.
    bool Save(const std::string& path) const;

  private:
    struct Line {
        std::string text;
        std::string section; // section heading: its name; key line: the section it is in
        std::string key;     // key line only
        std::string value;
    };
    const Line* Find(std::string_view section, std::string_view key) const;
    std::vector<Line> lines_;
};
