#pragma once
// A data or text file's failure (files/data_file.h) as a window says it: the same sentence as the
// CLI's DataFileStatus::message(), through the translation, in the context "FileStatus". The
// system's own reason (strerror) is passed on as the system gives it.
#include "files/data_file.h"

#include <QString>

QString FileStatusText(const DataFileStatus& status);
