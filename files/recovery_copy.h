#pragma once
// The recovery copy: the working image of a running application whose memory differs from the
// saved image, kept in the per-user data folder so that a crash, a kill or a logout loses no
// edits. It is a data file (the reader ignores what follows line 2,048) with a short trailer
// naming the file it belonged to and when it was written.
//
// Each running application owns one copy, "recovery-<id>.dat", and holds a lock on
// "recovery-<id>.lock" for as long as it runs (files/recovery_lock.h). A copy whose lock can be
// taken was left by a run that did not end normally (a normal end removes the copy), and a second
// running application never takes a live one's copy.
#include "files/document_files.h"
#include "files/recovery_lock.h"
#include "memory/image.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RecoveryInfo {
    std::string filePath;      // the data file the memory belonged to; empty = untitled
    std::int64_t writtenAt{0}; // seconds since the epoch
};

std::string FormatRecoveryCopy(const RadioImage& image, const RecoveryInfo& info);
// False when the content is no data file; a data file without a trailer gives an empty info.
bool ParseRecoveryCopy(std::string_view content, RadioImage& image, RecoveryInfo& info);

// A copy left by a run that did not end normally, with its lock held while it is dealt with.
struct LeftCopy {
    std::string path;     // the .dat file
    bool readable = true; // false: it could not be read or is no recovery copy (image and info empty)
    RecoveryInfo info;
    RadioImage image{};
    RecoveryLock lock;
};

// The most a recovery copy can hold: a data file as it is written and a trailer with a long path.
// What is larger is read no further and is no copy.
std::size_t MaxRecoveryCopySize();

// The paths of the application's own copy and lock in `folder`, for instance `id`.
std::string RecoveryCopyPath(const std::string& folder, const std::string& id);
std::string RecoveryLockPath(const std::string& folder, const std::string& id);

// Every copy in `folder` whose owner has gone: the readable ones newest first, then those that
// cannot be read or parsed (for the user to remove).
std::vector<LeftCopy> FindLeftCopies(const std::string& folder);
// Removes a left copy and its lock file.
void DiscardLeftCopy(LeftCopy& copy);

// Makes `copy` the current memory: the file it belonged to becomes the current file again and its
// content on disk the saved image (so the title shows the difference); a file that can no longer
// be read keeps the saved image as it was. The caller decodes the image.
void RestoreLeftCopy(const LeftCopy& copy, ImageBuffers& buffers, DocumentFiles& files);
