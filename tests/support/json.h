#pragma once
// A small strict JSON reader, enough to check the output of `tq7440-cli dump`.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tqtest {

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text; // a string's value; for a number, its literal as written
    std::vector<Json> items;
    std::map<std::string, Json> members;

    bool has(const std::string& key) const { return members.count(key) != 0; }
    const Json& operator[](const std::string& key) const { return members.at(key); }
    const Json& operator[](std::size_t i) const { return items.at(i); }
};

// Throws std::runtime_error on malformed input or trailing content.
Json ParseJson(std::string_view text);

} // namespace tqtest
