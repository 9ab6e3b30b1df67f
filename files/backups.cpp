#include "files/backups.h"

#include "files/config_location.h"
#include "files/data_file.h"
#include "files/file_error_text.h"
#include "files/local_time.h"
#include "files/private_files.h"
#include "files/utf8_path.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampLength = 19; // YYYYMMDD-HHMMSS-mmm, then "Z" in UTC names
constexpr const char* kKinds[] = {"before-write", "write", "read"};
// Names tried for one backup before giving up: a counter far beyond any real collision.
constexpr int kMaxNameAttempts = 1000;

// The stamp in UTC, so that names sort and compare the same across time zones and clock changes
// of daylight saving time.
std::string stamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss time{floor<milliseconds>(when - day)};
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u-%02d%02d%02d-%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buf;
}

bool allDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// "YYYY-MM-DD HH:MM:SS" of a stamp in the user's time zone; a UTC stamp is converted.
std::string displayTime(std::string_view s, bool utc) {
    int y = number(s.substr(0, 4)), mo = number(s.substr(4, 2)), d = number(s.substr(6, 2));
    int h = number(s.substr(9, 2)), mi = number(s.substr(11, 2)), sec = number(s.substr(13, 2));
    if (utc) {
        using namespace std::chrono;
        const sys_seconds t =
            sys_days{year{y} / month(static_cast<unsigned>(mo)) / day(static_cast<unsigned>(d))} + hours{h} +
            minutes{mi} + seconds{sec};
        const std::tm local = LocalTime(system_clock::to_time_t(t));
        y = local.tm_year + 1900;
        mo = local.tm_mon + 1;
        d = local.tm_mday;
        h = local.tm_hour;
        mi = local.tm_min;
        sec = local.tm_sec;
    }
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, sec);
    return buf;
}

// A listed backup with what orders it: its modification time, then its name's stamp and counter.
struct Listed {
    BackupEntry entry;
    fs::file_time_type modified;
    std::string stamp;
    int counter = 1;
};

// YYYYMMDD-HHMMSS-mmmZ[-N]-KIND-PORT.dat (UTC; N counts names taken in the same millisecond), or
// YYYYMMDD-HHMMSS-mmm-KIND-PORT.dat (local time, as earlier versions named them).
std::optional<Listed> parseName(const fs::path& path) {
    const std::string name = Utf8String(path.filename());
    constexpr std::string_view kExt = ".dat";
    if (name.size() < kStampLength + 2 + kExt.size() || !name.ends_with(kExt))
        return std::nullopt;
    const std::string_view s = name;
    if (!allDigits(s.substr(0, 8)) || s[8] != '-' || !allDigits(s.substr(9, 6)) || s[15] != '-' ||
        !allDigits(s.substr(16, 3)))
        return std::nullopt;
    const bool utc = s[kStampLength] == 'Z';
    std::string_view rest = s.substr(0, s.size() - kExt.size()).substr(kStampLength + (utc ? 1 : 0));
    if (!rest.starts_with('-'))
        return std::nullopt;
    rest.remove_prefix(1);
    Listed listed;
    if (const auto dash = rest.find('-');
        utc && dash != std::string_view::npos && dash > 0 && dash <= 4 && allDigits(rest.substr(0, dash))) {
        listed.counter = number(rest.substr(0, dash));
        rest.remove_prefix(dash + 1);
    }
    for (const char* kind : kKinds) {
        const std::string prefix = std::string(kind) + '-';
        if (!rest.starts_with(prefix) || rest.size() == prefix.size())
            continue;
        listed.entry.path = Utf8String(path);
        listed.entry.kind = kind;
        listed.entry.port = std::string(rest.substr(prefix.size()));
        listed.entry.time = displayTime(s, utc);
        listed.stamp = std::string(s.substr(0, kStampLength));
        return listed;
    }
    return std::nullopt;
}

void sortNewestFirst(std::vector<Listed>& listed) {
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return std::tie(a.modified, a.stamp, a.counter) > std::tie(b.modified, b.stamp, b.counter);
    });
}

// The backups in `folder`, newest first: by modification time, which orders old local-time names
// and new UTC names alike; names only break ties. Only regular files count: a folder, a FIFO or a
// link of a matching name is neither listed nor ever removed.
std::vector<Listed> listBackups(const std::string& folder) {
    std::vector<Listed> out;
    std::error_code ec;
    for (fs::directory_iterator it(Utf8Path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (it->symlink_status(ec2).type() != fs::file_type::regular)
            continue;
        auto listed = parseName(it->path());
        if (!listed)
            continue;
        listed->modified = it->last_write_time(ec2);
        if (ec2)
            continue; // removed in between
        out.push_back(std::move(*listed));
    }
    sortNewestFirst(out);
    return out;
}

// Keeps the newest, and always `written` and the newest of each kind for each port: a clock set
// back must not make the backup just taken, or the last one of a radio, look like the oldest.
// Backups modified in the future are set to now once, so that they age from here on instead of
// outranking every fresh backup for as long as the clock stays behind.
// A backup is written under a temporary name (files/private_files.h); one that a crash or a power
// cut left there more than an hour ago will never be renamed.
void removeStaleTemporaries(const std::string& folder, fs::file_time_type now) {
    std::error_code ec;
    for (fs::directory_iterator it(Utf8Path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8String(it->path().filename());
        std::error_code ec2;
        if ((!name.starts_with(".tq7440.") && !name.ends_with(".dat.partial")) ||
            it->symlink_status(ec2).type() != fs::file_type::regular)
            continue;
        if (const auto modified = it->last_write_time(ec2); !ec2 && now - modified > std::chrono::hours(1))
            fs::remove(it->path(), ec2);
    }
}

void prune(const std::string& folder, const std::string& written) {
    const auto now = fs::file_time_type::clock::now();
    removeStaleTemporaries(folder, now);
    std::vector<Listed> listed = listBackups(folder);
    std::error_code ec;
    for (Listed& l : listed) {
        if (l.modified <= now)
            continue;
        fs::last_write_time(Utf8Path(l.entry.path), now, ec);
        l.modified = now;
    }
    sortNewestFirst(listed);
    // The kept ones first, so that the rest fill only what they leave of the quota.
    std::set<std::pair<std::string, std::string>> newestSeen;
    std::vector<bool> kept(listed.size());
    std::size_t keptCount = 0;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const BackupEntry& e = listed[i].entry;
        kept[i] = newestSeen.emplace(e.kind, e.port).second || e.path == written;
        keptCount += kept[i] ? 1 : 0;
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (kept[i])
            continue;
        if (keptCount < kBackupsKept)
            ++keptCount;
        else
            fs::remove(Utf8Path(listed[i].entry.path), ec); // another transfer may have pruned it already
    }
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
    if (int err = CreatePrivateFolder(folder); err != 0) {
        result.error = folder + " cannot be created: " + FileErrorText(err);
        result.failure = BackupResult::Failure::Folder;
        result.failedPath = folder;
        result.sysError = err;
        return result;
    }
    if (const FolderTrust trust = CheckPrivateFolder(folder); trust != FolderTrust::Trusted) {
        result.error = folder + " is not used for backups: " + FolderTrustReason(trust);
        result.failure = BackupResult::Failure::Untrusted;
        result.failedPath = folder;
        result.trust = trust;
        return result;
    }
    const std::string suffix = std::string(BackupKindName(kind)) + '-' + BackupPortName(portName) + ".dat";
    const std::string name = stamp(when);
    const std::string content = FormatDataFile(image);
    // Two radios whose devices share a file name, backed up in the same millisecond, each keep
    // theirs: the name is taken only when nothing has it, else the next counter is tried.
    int err = EEXIST;
    for (int counter = 1; err == EEXIST && counter <= kMaxNameAttempts; ++counter) {
        const std::string count = counter == 1 ? std::string() : std::to_string(counter) + '-';
        result.path = Utf8String(Utf8Path(folder) / (name + '-' + count + suffix));
        err = CreateNewFile(result.path, content);
    }
    if (err != 0) {
        result.error = result.path + " cannot be written: " + FileErrorText(err);
        result.failure = BackupResult::Failure::File;
        result.failedPath = result.path;
        result.sysError = err;
        return result;
    }
    result.saved = true;
    prune(folder, result.path);
    return result;
}

std::vector<BackupEntry> ListBackups(const std::string& folder) {
    std::vector<BackupEntry> out;
    // What another user may have planted is not offered to be opened or written to a radio.
    if (CheckPrivateFolder(folder) != FolderTrust::Trusted)
        return out;
    for (Listed& listed : listBackups(folder))
        out.push_back(std::move(listed.entry));
    return out;
}
