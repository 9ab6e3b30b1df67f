#pragma once
// Comma-separated text as RFC 4180 has it: fields quoted with '"' where they hold a comma, a
// quote or a line end, a quote inside a quoted field doubled.
#include <string>
#include <string_view>
#include <vector>

// The field as it must be written: quoted only where it needs it.
std::string CsvField(std::string_view text);

struct CsvRecord {
    int line = 0; // 1-based line on which the record starts
    std::vector<std::string> fields;
    bool unterminated = false; // a quoted field ran to the end of the text
};

// The records of `text`, which may start with a UTF-8 byte order mark and end its lines with LF
// or CRLF. Blank lines and lines starting with '#' are no records.
std::vector<CsvRecord> ParseCsv(std::string_view text);
