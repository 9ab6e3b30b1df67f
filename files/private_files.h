#pragma once
// Folders and files that belong to this user alone: the backup and recovery folders, and the
// backups in them, each a new file that never replaces or follows anything already there.
#include <string>

// Creates `folder` and each missing folder above it, mode 0700. 0 when it is a folder (made now
// or before), else the errno of the failure (ENOTDIR when a file stands in the way).
int CreatePrivateFolder(const std::string& folder);

// Creates the file `path` holding `content`, mode 0600, only when no entry of that name exists
// (a link there is neither followed nor replaced), and syncs it. 0, EEXIST, or the errno of a
// failure, after which no file of that name is left behind.
int CreateNewFile(const std::string& path, const std::string& content);
