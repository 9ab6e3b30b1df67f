#pragma once
// Data files: the whole image as 2,048 lines of 16 comma-separated hexadecimal bytes.
#include "files/safe_file.h"
#include "memory/image.h"

#include <string>
#include <string_view>

enum class DataFileError {
    None,
    CannotOpen,
    IsFolder,
    TooFewLines,
    TooFewFields,
    WriteFailed,
    TooLarge,
    NotAFile
};

// The largest text file that ReadTextFile takes: far more than any channel plan or `dump` (about
// 200 KB), and small enough that /dev/zero or a wrong file is refused at once.
inline constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;

struct DataFileStatus {
    DataFileError error = DataFileError::None;
    int line = 0;     // 1-based line that failed, for TooFewLines/TooFewFields
    int sysError = 0; // errno of a failed open or write
    int count = 0;    // TooFewLines: the lines the file has; TooFewFields: the values on its line
    // A file that loaded: the first line that is not as a data file is written (16 fields of
    // two hexadecimal digits, single commas; either case, LF or CR LF), 0 when none. The lenient
    // reader may have read its values otherwise than was meant (", " separators, "002", "0x2").
    int unusualLine = 0;
    std::string message() const;
    // "line N is not in the form TQ-7440 writes: its values may differ from what was meant", or
    // "" when unusualLine is 0.
    std::string warning() const;
};

// 1 when the file was read into `image` (and readOnly set), 0 otherwise; on 0 neither changes.
// RegularOnly: for a file the application opens by itself (the remembered one), a FIFO or a
// device is refused without waiting on it.
int LoadDataFile(const std::string& path, RadioImage& image, int& readOnly, DataFileStatus* status = nullptr,
                 FileKinds kinds = FileKinds::Any);
// The reader's rules applied to a file's bytes; used by LoadDataFile and the fuzzer.
bool ParseDataFile(std::string_view content, RadioImage& out, DataFileStatus* status = nullptr);

// 1 when the image was written to `path`, 0 otherwise; written crash-safe by SaveFileContents.
int WriteDataFile(const std::string& path, const RadioImage& image, DataFileStatus* status = nullptr);
std::string FormatDataFile(const RadioImage& image);

// Any text file, written the same crash-safe way, and read whole (at most kMaxTextFileBytes,
// else TooLarge). Their results follow the data file's: 1 or true on success, with `status`
// saying why not.
int WriteTextFile(const std::string& path, const std::string& content, DataFileStatus* status = nullptr);
bool ReadTextFile(const std::string& path, std::string& content, DataFileStatus* status = nullptr);
