/*
 * Turns JSON text into a tree of Json values by recursive descent. ParseJson runs a Parser over
 * the whole text; value() picks the kind from the first character and calls itself for nested
 * items, while string() handles both keys and string values. All of them advance one shared
 * offset, and the first error throws with that offset in its message.
 */
#include "support/json.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace tqtest {

namespace {

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    Json document() {
        Json v = value();
        space();
        if (pos_ != s_.size())
            fail("trailing content");
        return v;
    }

  private:
    // A view, not a copy: the caller's text must stay alive while the parser runs.
    std::string_view s_;
    std::size_t pos_ = 0;

    [[noreturn]] void fail(const char* what) {
        throw std::runtime_error(std::string("JSON: ") + what + " at offset " + std::to_string(pos_));
    }
    void space() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\t' || s_[pos_] == '\r'))
            ++pos_;
    }
    // Skips white space first and leaves it skipped even when the character does not match, so
    // callers can test for one character after another.
    bool take(char c) {
        space();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c))
            fail("unexpected character");
    }
    bool literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    Json value() {
        space();
        if (pos_ >= s_.size())
            fail("unexpected end");
        Json v;
        char c = s_[pos_];
        if (c == '{') {
            v.kind = Json::Kind::Object;
            ++pos_;
            if (take('}'))
                return v;
            // A comma commits the loop to another member, so {"a":1,} fails for want of a key.
            // emplace reports a repeated key by inserting nothing, which is treated as an error.
            do {
                space();
                std::string key = string();
                expect(':');
                if (!v.members.emplace(key, value()).second)
                    fail("duplicate key");
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            v.kind = Json::Kind::Array;
            ++pos_;
            if (take(']'))
                return v;
            // After a comma a value must follow: in [1,] the bracket reaches the number branch,
            // which collects no characters and fails.
            do
                v.items.push_back(value());
            while (take(','));
            expect(']');
        } else if (c == '"') {
            v.kind = Json::Kind::String;
            v.text = string();
        } else if (literal("true")) {
            v.kind = Json::Kind::Bool;
            v.boolean = true;
        } else if (literal("false")) {
            v.kind = Json::Kind::Bool;
        } else if (literal("null")) {
            v.kind = Json::Kind::Null;
        } else {
            v.kind = Json::Kind::Number;
            // The scan takes any run of number characters and leaves the judging to from_chars,
            // which must use all of it. "-1.5e3" gives -1500, while "1-2" is collected whole but
            // from_chars stops after the 1, so it is refused. An unknown word such as "nul"
            // collects nothing and fails here too.
            std::size_t start = pos_;
            while (pos_ < s_.size() &&
                   (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '-' ||
                    s_[pos_] == '+' || s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E'))
                ++pos_;
            v.text = std::string(s_.substr(start, pos_ - start));
            auto [end, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), v.number);
            if (v.text.empty() || ec != std::errc() || end != v.text.data() + v.text.size())
                fail("bad number");
        }
        return v;
    }

    // Does not skip white space itself, so the offset must already be at the opening quote.
    std::string string() {
        if (pos_ >= s_.size() || s_[pos_] != '"')
            fail("expected a string");
        ++pos_;
        std::string out;
        while (true) {
            if (pos_ >= s_.size())
                fail("unterminated string");
            char c = s_[pos_++];
            if (c == '"')
                return out;
            // The cast keeps bytes from 0x80 up from counting as negative where char is signed;
            // they pass through unchanged, so UTF-8 text survives.
            if (static_cast<unsigned char>(c) < 0x20)
                fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size())
                fail("unterminated escape");
            char e = s_[pos_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                if (pos_ + 4 > s_.size())
                    fail("short \\u escape");
                unsigned code = 0;
                auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, code, 16);
                if (ec != std::errc() || end != s_.data() + pos_ + 4 || code > 0x7F)
                    fail("unsupported \\u escape");
                out += static_cast<char>(code);
                pos_ += 4;
                break;
            }
            default:
                fail("bad escape");
            }
        }
    }
};

} // namespace

Json ParseJson(std::string_view text) {
    return Parser(text).document();
}

} // namespace tqtest
