#pragma once
// Reading a file whole and saving one crash-safe: the platform's part of data files, the INI file,
// backups, recovery copies and every other file the program writes.
#include <cstddef>
#include <string>

// Which files a read takes: any (a pipe or /dev/stdin too), or regular files only, for the files
// the application opens by itself (the INI file, the remembered data file), where a FIFO or a
// device would hold up the start or never end.
enum class FileKinds { Any, RegularOnly };

// Reads the file into `content` (appended), stopping once more than `enough` bytes have come.
// 0, EISDIR for a folder, EINVAL for what RegularOnly refuses (opened without blocking, or not at
// all), or the errno of the failed open or read.
int ReadFileContents(const std::string& path, std::string& content, std::size_t enough,
                     FileKinds kinds = FileKinds::Any);

// Saves `content` as the file's whole content; 0 or the errno of the failure. A temporary file
// in the same folder is written, flushed, synced and renamed over the target (keeping its mode,
// owner and group), so a failure leaves the old file as it was. Links are followed, a dangling
// one to the file it names. Where the folder refuses the temporary file or the rename but the
// file may be written, and where the owner or group cannot be kept (another user's group-
// writable file), the file is written in place: its space is reserved first (refused with the
// old file untouched when it cannot be had), the new bytes are written over the old ones, and
// the file is cut to its new length last; a write that fails part-way puts the old bytes back.
// A target that is not a regular file (a device, a FIFO, /dev/stdout) is written directly and
// never replaced (a FIFO without a reader is refused with ENXIO rather than waited for); a
// read-only file is refused (EACCES), also for root. This user's temporary files in the folder
// older than an hour, left by a save that was killed, are removed. A file that does not exist yet is created
// with `newFileMode` less the umask (0600: only the user may read it).
int SaveFileContents(const std::string& path, const std::string& content, unsigned newFileMode = 0666);

// Read-only: no write permission bit, or the user may not write the file.
bool IsFileReadOnly(const std::string& path);
