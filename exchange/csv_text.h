#pragma once
// Comma-separated text as RFC 4180 has it: fields quoted with '"' where they hold a comma, a
// quote or a line end, a quote inside a quoted field doubled. A record never spans lines, so
// that a quote left open costs its own line only, never the rest of the file.
#include <string>
#include <string_view>
#include <vector>

// The field as it must be written: quoted only where it needs it.
std::string CsvField(std::string_view text);

struct CsvRecord {
    int line = 0; // 1-based line on which the record starts
    std::vector<std::string> fields;
    bool unterminated = false; // a quoted field was not closed by the end of its line
};

// The records of `text`, which may start with a UTF-8 byte order mark and end its lines with LF
// or CRLF. Blank lines and lines starting with '#' are no records; each other line is one.
std::vector<CsvRecord> ParseCsv(std::string_view text);
