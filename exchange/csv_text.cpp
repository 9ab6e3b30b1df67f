/*
 * Quotes single CSV fields and splits a text into records in one forward scan. The parser's two
 * small lambdas share its position and line count, and each line end goes through skipLineEnd,
 * which keeps the count right.
 */
#include "exchange/csv_text.h"

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

std::vector<CsvRecord> ParseCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<CsvRecord> records;
    std::size_t i = 0;
    int line = 1;
    const std::size_t n = text.size();
    auto atLineEnd = [&](std::size_t k) { return k < n && (text[k] == '\n' || text[k] == '\r'); };
    // CR LF, a lone CR and a lone LF each count as one line end.
    auto skipLineEnd = [&] {
        if (i < n && text[i] == '\r')
            ++i;
        if (i < n && text[i] == '\n')
            ++i;
        ++line;
    };
    while (i < n) {
        if (atLineEnd(i)) { // blank line
            skipLineEnd();
            continue;
        }
        if (text[i] == '#') { // comment line
            while (i < n && !atLineEnd(i))
                ++i;
            skipLineEnd();
            continue;
        }
        CsvRecord record;
        record.line = line;
        std::string field;
        // Each pass reads one field. A comma at the end of a line starts one more, so "a," gives
        // "a" and an empty field.
        for (;;) {
            field.clear();
            if (i < n && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < n && !atLineEnd(i)) {
                    if (text[i] == '"') {
                        // A doubled quote stands for one quote character and a single one closes
                        // the field: "a""b" reads as a"b.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    field += text[i++];
                }
                // Combined with the earlier value, so a field that closes properly cannot clear
                // the mark.
                record.unterminated = record.unterminated || !closed;
                // Text after the closing quote up to the separator belongs to the field.
                while (i < n && text[i] != ',' && !atLineEnd(i))
                    field += text[i++];
            } else {
                while (i < n && text[i] != ',' && !atLineEnd(i))
                    field += text[i++];
            }
            record.fields.push_back(field);
            if (i >= n || text[i] != ',')
                break;
            ++i;
        }
        if (i < n)
            skipLineEnd();
        records.push_back(std::move(record));
    }
    return records;
}
