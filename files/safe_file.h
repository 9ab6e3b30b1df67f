#pragma once
// Reading a file whole and saving one crash-safe: the platform's part of data files, the INI file,
// backups, recovery copies and every other file the program writes.
#include <cstddef>
#include <string>

// Reads the file into `content` (appended), stopping once more than `enough` bytes have come.
// 0, EISDIR for a folder, or the errno of the failed open or read.
int ReadFileContents(const std::string& path, std::string& content, std::size_t enough);

// Saves `content` as the file's whole content; 0 or the errno of the failure. A temporary file
// in the same folder is written, flushed, synced and renamed over the target (keeping its mode,
// owner and group), so a failure leaves the old file as it was. Links are followed, a dangling
// one to the file it names. Where the folder refuses the temporary file or the rename but the
// file may be written, and where the owner or group cannot be kept (another user's group-
// writable file), the file is written in place (truncated, written, synced). A target that
// is not a regular file (a device, a FIFO, /dev/stdout) is written directly and never replaced;
// a read-only file is refused (EACCES), also for root. This user's temporary files in the folder
// older than an hour, left by a save that was killed, are removed.
int SaveFileContents(const std::string& path, const std::string& content);

// Read-only: no write permission bit, or the user may not write the file.
bool IsFileReadOnly(const std::string& path);
