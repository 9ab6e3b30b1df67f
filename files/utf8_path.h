#pragma once
// Our strings are UTF-8 on every platform, but std::filesystem reads a plain std::string in the
// system's code page on Windows (MinGW's library byte by byte), which misspells every name
// outside ASCII, such as a user folder C:\Users\José. Paths cross over through these instead.
#include <filesystem>
#include <string>

inline std::filesystem::path Utf8Path(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8String(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
