/*
 * Turns the status of a data file operation into a translated phrase without the file's name. The
 * error code picks the phrase, and the line, the count or the system's reason fills its places.
 */
#include "ui/file_status_text.h"

#include <QCoreApplication>
#include <cstring>

namespace {
QString Tr(const char* english) {
    return QCoreApplication::translate("FileStatus", english);
}
} // namespace

QString FileStatusText(const DataFileStatus& status) {
    // Copied at once into a QString, because a later strerror() call may overwrite its buffer.
    // Only the open and write failures use it.
    const QString reason = QString::fromLocal8Bit(std::strerror(status.sysError));
    switch (status.error) {
    case DataFileError::None:
        return {};
    case DataFileError::CannotOpen:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "cannot be opened: %1")).arg(reason);
    case DataFileError::IsFolder:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "is a folder"));
    case DataFileError::TooFewLines:
        if (status.count == 1)
            return Tr(QT_TRANSLATE_NOOP("FileStatus", "not a data file: 1 line"));
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "not a data file: %1 lines")).arg(status.count);
    case DataFileError::TooFewFields:
        if (status.count == 1)
            return Tr(QT_TRANSLATE_NOOP("FileStatus", "line %1 has 1 value")).arg(status.line);
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "line %1 has %2 values"))
            .arg(status.line)
            .arg(status.count);
    case DataFileError::WriteFailed:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "cannot be written: %1")).arg(reason);
    case DataFileError::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "is larger than 4 MiB"));
    case DataFileError::NotAFile:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "is not a file"));
    }
    // Reached only by a value outside the cases above; the result is empty, as for None.
    return {};
}
