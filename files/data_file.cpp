/*
 * Converts between the radio image in memory and its text form of hexadecimal rows, and reads and
 * writes other text files. Loading runs readWholeFile, then ParseDataFile, which cuts the bytes
 * into rows and hands each to parseRow; saving runs FormatDataFile, then SaveFileContents. Because
 * parsing is lenient, isWrittenForm is used to note the first row that departs from the written
 * form. Outcomes go through setStatus into a DataFileStatus, which callers may leave null.
 */
#include "files/data_file.h"
#include "files/file_error_text.h"
#include "files/safe_file.h"
#include "memory/ascii_text.h"

#include <algorithm>
#include <cerrno>

namespace {
constexpr std::size_t kMaxLineChars = 255; // longer lines are cut and the rest read as the next line
constexpr std::size_t kLineBytes = 48;

// Lenient: a character that is no hexadecimal digit counts as 0 (the load then warns of the line).
int digitValue(char c) {
    return std::max(HexDigitValue(c), 0);
}

// The field must not be empty, which parseRow ensures. Only the first two characters count: "002"
// and "0x2" both give 0x00, and " 1A" gives 0x01.
std::uint8_t fieldValue(std::string_view field) {
    if (field.size() == 1)
        return static_cast<std::uint8_t>(digitValue(field[0]));
    return static_cast<std::uint8_t>(16 * digitValue(field[0]) + digitValue(field[1]));
}

// The line as the writer makes it: 16 fields of two hexadecimal digits and single commas, then
// LF or CR LF (or the end of the file).
bool isWrittenForm(std::string_view line) {
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // 16 fields of two digits and 15 commas make 47 characters; kLineBytes also counts the line
    // end.
    if (line.size() != kLineBytes - 1)
        return false;
    // The commas stand at indexes 2, 5 and so on up to 44.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (i % 3 == 2 ? line[i] != ',' : !IsHexDigit(line[i]))
            return false;
    return true;
}

// Splits at commas, skipping empty fields; the line end stays part of the last field. `count` is
// the number of values found (at most 16).
bool parseRow(std::string_view line, std::uint8_t* row, int& count) {
    // A NUL ends the text of a line.
    line = line.substr(0, line.find('\0'));
    count = 0;
    std::size_t pos = 0;
    // Stopping at 16 values keeps the writes inside the row; further fields on the line are
    // ignored.
    while (count < static_cast<int>(kRowSize) && pos < line.size()) {
        std::size_t comma = line.find(',', pos);
        std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        if (end > pos)
            row[count++] = fieldValue(line.substr(pos, end - pos));
        pos = end + 1;
    }
    return count == static_cast<int>(kRowSize);
}

// Replaces the whole status, so unusualLine also returns to 0.
void setStatus(DataFileStatus* status, DataFileError error, int line = 0, int sysError = 0, int count = 0) {
    if (status)
        *status = DataFileStatus{error, line, sysError, count};
}

// On success the status is left for the caller to set. The default for `enough` is 2,048 * 255 * 2
// = 1,044,480 bytes, twice what ParseDataFile can consume. EINVAL means "not a file" only when
// RegularOnly was asked for; otherwise it is reported as a failed open.
bool readWholeFile(const std::string& path, std::string& content, DataFileStatus* status,
                   std::size_t enough = kRowCount * kMaxLineChars * 2, FileKinds kinds = FileKinds::Any) {
    const int err = ReadFileContents(path, content, enough, kinds);
    if (err == EISDIR)
        setStatus(status, DataFileError::IsFolder);
    else if (err == EINVAL && kinds == FileKinds::RegularOnly)
        setStatus(status, DataFileError::NotAFile);
    else if (err != 0)
        setStatus(status, DataFileError::CannotOpen, 0, err);
    return err == 0;
}

} // namespace

bool ReadTextFile(const std::string& path, std::string& content, DataFileStatus* status) {
    content.clear();
    if (!readWholeFile(path, content, status, kMaxTextFileBytes))
        return false;
    // Exactly 4 MiB still passes. Anything larger is refused and emptied, so that the caller never
    // gets part of a file.
    if (content.size() > kMaxTextFileBytes) {
        content.clear();
        setStatus(status, DataFileError::TooLarge);
        return false;
    }
    setStatus(status, DataFileError::None);
    return true;
}

std::string DataFileStatus::message() const {
    switch (error) {
    case DataFileError::None:
        return "";
    case DataFileError::CannotOpen:
        return "cannot be opened: " + FileErrorText(sysError);
    case DataFileError::IsFolder:
        return "is a folder";
    case DataFileError::TooFewLines:
        return "not a data file: " + std::to_string(count) + (count == 1 ? " line" : " lines");
    case DataFileError::TooFewFields:
        return "line " + std::to_string(line) + " has " + std::to_string(count) +
               (count == 1 ? " value" : " values");
    case DataFileError::WriteFailed:
        return "cannot be written: " + FileErrorText(sysError);
    case DataFileError::TooLarge:
        return "is larger than 4 MiB";
    case DataFileError::NotAFile:
        return "is not a file";
    }
    return "";
}

std::string DataFileStatus::warning() const {
    if (unusualLine == 0)
        return "";
    return "line " + std::to_string(unusualLine) +
           " is not in the form TQ-7440 writes: its values may differ from what was meant";
}

bool ParseDataFile(std::string_view content, RadioImage& out, DataFileStatus* status) {
    // Rows are parsed into a scratch image and copied to `out` only when all have succeeded, since
    // parseRow may fill part of a row before it fails.
    RadioImage scratch;
    scratch.fill(0xFF);
    std::size_t pos = 0;
    int physicalLine = 1;
    int unusualLine = 0;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        // Here `row` is the number of rows already read, so content that ends after 100 rows
        // reports 100. Whatever follows the last row is not looked at.
        if (pos >= content.size()) {
            setStatus(status, DataFileError::TooFewLines, physicalLine, 0, static_cast<int>(row));
            return false;
        }
        // A row ends after its LF or after 255 characters, whichever comes first: a line of 300
        // characters gives one row of 255 and another of 45.
        std::size_t limit = std::min(content.size(), pos + kMaxLineChars);
        std::size_t nl = content.find('\n', pos);
        std::size_t end = (nl != std::string_view::npos && nl < limit) ? nl + 1 : limit;
        std::string_view line = content.substr(pos, end - pos);
        int count = 0;
        if (!parseRow(line, scratch.data() + row * kRowSize, count)) {
            setStatus(status, DataFileError::TooFewFields, physicalLine, 0, count);
            return false;
        }
        if (unusualLine == 0 && !isWrittenForm(line))
            unusualLine = physicalLine;
        // A piece cut at the limit has no LF, so the pieces of one long line share its number.
        // back() is valid because pos was below content.size(), which makes the line at least one
        // character long.
        if (line.back() == '\n')
            ++physicalLine;
        pos = end;
    }
    out = scratch;
    setStatus(status, DataFileError::None);
    // Must follow setStatus, which has just cleared this field.
    if (status)
        status->unusualLine = unusualLine;
    return true;
}

int LoadDataFile(const std::string& path, RadioImage& image, int& readOnly, DataFileStatus* status,
                 FileKinds kinds) {
    if (path.empty()) {
        setStatus(status, DataFileError::CannotOpen, 0, ENOENT);
        return 0;
    }
    std::string content;
    if (!readWholeFile(path, content, status, kRowCount * kMaxLineChars * 2, kinds))
        return 0;
    if (!ParseDataFile(content, image, status))
        return 0;
    // Set after both failure exits, so that it changes only together with the image.
    readOnly = IsFileReadOnly(path) ? 1 : 0;
    return 1;
}

std::string FormatDataFile(const RadioImage& image) {
    // The full 2,048 * 48 = 98,304 bytes are allocated first, so p can store three characters per
    // value without the string growing.
    std::string out(kRowCount * kLineBytes, ',');
    char* p = out.data();
    for (std::size_t row = 0; row < kRowCount; ++row) {
        for (std::size_t col = 0; col < kRowSize; ++col) {
            std::uint8_t b = image[row * kRowSize + col];
            p[0] = HexDigitChar(b >> 4);
            // Gets the whole byte, so HexDigitChar has to use its low four bits only: 0x42 gives
            // "4" above and "2" here.
            p[1] = HexDigitChar(b);
            p[2] = col + 1 < kRowSize ? ',' : '\n';
            p += 3;
        }
    }
    return out;
}

int WriteDataFile(const std::string& path, const RadioImage& image, DataFileStatus* status) {
    // The text is complete in memory before the save starts.
    if (int err = SaveFileContents(path, FormatDataFile(image)); err != 0) {
        setStatus(status, DataFileError::WriteFailed, 0, err);
        return 0;
    }
    setStatus(status, DataFileError::None);
    return 1;
}

int WriteTextFile(const std::string& path, const std::string& content, DataFileStatus* status) {
    if (int err = SaveFileContents(path, content); err != 0) {
        setStatus(status, DataFileError::WriteFailed, 0, err);
        return 0;
    }
    setStatus(status, DataFileError::None);
    return 1;
}
