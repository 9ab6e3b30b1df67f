#pragma once
// The application's INI file "TQ-7440.ini": the COM port number, the last data file and the last
// firmware file, kept between runs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kIniFileName = "TQ-7440.ini";

struct AppIniValues {
    std::uint16_t comPort = 1;
    std::string lastFilePath = "C:\\";
    std::string firmwarePath = "C:\\";
    bool readBeforeWrite = false; // READ_BEFORE_WRITE in [Initialize], 0 or 1
    // HIDDEN_COLUMNS in [Initialize]: the English captions of the channel list's hidden columns,
    // separated by commas ("Offset,Skip"); empty shows every column.
    std::vector<std::string> hiddenColumns;
    std::string lastFolder;               // LAST_FOLDER in [FILE]: where the last file dialog chose a file
    std::vector<std::string> recentFiles; // RECENT1.. in [FILE], newest first
};

// Reads the first 15 characters the way the C library's atoi reads a number (leading blanks, an
// optional sign, the digits up to the first other character; none give 0). A number outside
// 0..65535 ("65601", "-1") gives 1, COM1.
std::uint16_t ParseComPort(std::string_view text);

// Missing file or keys give the defaults above.
AppIniValues ReadAppIni(const std::string& path);
// Sets the three keys, and READ_BEFORE_WRITE, HIDDEN_COLUMNS, LAST_FOLDER and RECENT1 to RECENT6
// once they have a value or are already in the file (a recent file no longer listed leaves its key
// empty), keeping whatever else the file holds (LANGUAGE among it). False when it cannot be written.
bool WriteAppIni(const std::string& path, const AppIniValues& values);
// LANGUAGE in [Initialize], the user's choice of language ("de", "pt_BR"...); empty when none was
// made, and the system's languages decide.
std::string ReadAppIniLanguage(const std::string& path);
// Sets LANGUAGE alone, the moment the user chooses one, keeping the rest of the file.
bool WriteAppIniLanguage(const std::string& path, const std::string& language);
