#pragma once
// Folders and files that belong to this user alone: the backup and recovery folders, and the
// backups in them, each a new file that never replaces or follows anything already there.
#include <string>

// Creates `folder` and each missing folder above it, mode 0700. 0 when it is a folder (made now
// or before), else the errno of the failure (ENOTDIR when a file stands in the way).
int CreatePrivateFolder(const std::string& folder);

// Whether a folder may hold this user's private files: as ssh treats ~/.ssh, only a folder that
// belongs to the user and that no one else may write (no group or other write bit) is used.
// Another user could otherwise plant, read or remove what is kept there.
enum class FolderTrust { Trusted, OtherOwner, OthersMayWrite };
FolderTrust CheckPrivateFolder(const std::string& folder);
// "it belongs to another user", "others may write to it".
const char* FolderTrustReason(FolderTrust trust);

// Creates the file `path` holding `content`, mode 0600, only when no entry of that name exists
// (a link there is neither followed nor replaced), and syncs it. The content is written under a
// temporary name in the same folder and renamed once whole, so that not even a crash or a power
// cut leaves part of it under `path`. 0, EEXIST, or the errno of a failure, after which no file
// of that name is left behind.
int CreateNewFile(const std::string& path, const std::string& content);
