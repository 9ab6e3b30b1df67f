#include "files/backups.h"

#include "files/config_location.h"
#include "files/data_file.h"
#include "files/local_time.h"
#include "files/utf8_path.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampLength = 19; // YYYYMMDD-HHMMSS-mmm
constexpr const char* kKinds[] = {"before-write", "write", "read"};

std::string stamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    const std::tm local = LocalTime(t);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d-%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
    return buf;
}

bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<BackupEntry> parseName(const fs::path& path) {
    const std::string name = Utf8String(path.filename());
    constexpr std::string_view kExt = ".dat";
    if (name.size() < kStampLength + 2 + kExt.size() || !name.ends_with(kExt))
        return std::nullopt;
    const std::string_view s = name;
    if (!allDigits(s.substr(0, 8)) || s[8] != '-' || !allDigits(s.substr(9, 6)) || s[15] != '-' ||
        !allDigits(s.substr(16, 3)) || s[kStampLength] != '-')
        return std::nullopt;
    std::string_view rest = s.substr(kStampLength + 1, s.size() - kStampLength - 1 - kExt.size());
    for (const char* kind : kKinds) {
        const std::string prefix = std::string(kind) + '-';
        if (!rest.starts_with(prefix) || rest.size() == prefix.size())
            continue;
        BackupEntry e;
        e.path = Utf8String(path);
        e.kind = kind;
        e.port = std::string(rest.substr(prefix.size()));
        e.time = std::string(s.substr(0, 4)) + '-' + std::string(s.substr(4, 2)) + '-' +
                 std::string(s.substr(6, 2)) + ' ' + std::string(s.substr(9, 2)) + ':' +
                 std::string(s.substr(11, 2)) + ':' + std::string(s.substr(13, 2));
        return e;
    }
    return std::nullopt;
}

void prune(const std::string& folder) {
    std::vector<BackupEntry> all = ListBackups(folder);
    std::error_code ec;
    for (std::size_t i = kBackupsKept; i < all.size(); ++i)
        fs::remove(Utf8Path(all[i].path), ec); // another transfer may have pruned it already
}

} // namespace

const char* BackupKindName(BackupKind kind) {
    switch (kind) {
    case BackupKind::Read:
        return "read";
    case BackupKind::Write:
        return "write";
    case BackupKind::BeforeWrite:
        return "before-write";
    }
    return "read";
}

std::string BackupFolder() {
    return Utf8String(Utf8Path(DataDirectory()) / "backups");
}

std::string BackupPortName(const std::string& portName) {
    std::string name = Utf8String(Utf8Path(portName).filename());
    return name.empty() ? "port" : name;
}

BackupResult SaveBackup(const RadioImage& image, BackupKind kind, const std::string& portName,
                        const std::string& folder, std::chrono::system_clock::time_point when) {
    BackupResult result;
    std::error_code ec;
    fs::create_directories(Utf8Path(folder), ec);
    const std::string suffix =
        std::string("-") + BackupKindName(kind) + '-' + BackupPortName(portName) + ".dat";
    // Two backups of one kind and port within a millisecond take the next free millisecond.
    fs::path path;
    do {
        path = Utf8Path(folder) / (stamp(when) + suffix);
        when += std::chrono::milliseconds(1);
    } while (fs::exists(path, ec));
    result.path = Utf8String(path);
    DataFileStatus status;
    if (!WriteDataFile(result.path, image, &status)) {
        result.error = result.path + ' ' + status.message();
        return result;
    }
    result.saved = true;
    prune(folder);
    return result;
}

std::vector<BackupEntry> ListBackups(const std::string& folder) {
    std::vector<BackupEntry> out;
    std::error_code ec;
    for (fs::directory_iterator it(Utf8Path(folder), ec), end; !ec && it != end; it.increment(ec))
        if (auto e = parseName(it->path()))
            out.push_back(std::move(*e));
    // The name starts with the time, so the newest sorts last by name.
    std::sort(out.begin(), out.end(), [](const BackupEntry& a, const BackupEntry& b) {
        return fs::path(a.path).filename() > fs::path(b.path).filename();
    });
    return out;
}

std::optional<BackupEntry> RestorableBackup(const std::string& portName, const std::string& folder) {
    const std::string port = BackupPortName(portName);
    for (BackupEntry& e : ListBackups(folder))
        if (e.port == port && (e.kind == "before-write" || e.kind == "read"))
            return std::move(e);
    return std::nullopt;
}

std::string PartlyWrittenDetail(const std::string& portName, const std::string& folder) {
    std::string text = "The radio now holds a partly written memory. Writing again";
    if (auto backup = RestorableBackup(portName, folder))
        text += ", or writing the backup " + backup->path + ',';
    return text + " restores it.";
}
