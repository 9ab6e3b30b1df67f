#include "ui/file_status_text.h"

#include <QCoreApplication>
#include <cstring>

namespace {
QString Tr(const char* english) {
    return QCoreApplication::translate("FileStatus", english);
}
} // namespace

QString FileStatusText(const DataFileStatus& status) {
    const QString reason = QString::fromLocal8Bit(std::strerror(status.sysError));
    switch (status.error) {
    case DataFileError::None:
        return {};
    case DataFileError::CannotOpen:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "cannot be opened: %1")).arg(reason);
    case DataFileError::IsFolder:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "is a folder"));
    case DataFileError::TooFewLines:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "has fewer than 2,048 lines"));
    case DataFileError::TooFewFields:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "line %1 has fewer than 16 fields")).arg(status.line);
    case DataFileError::WriteFailed:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "cannot be written: %1")).arg(reason);
    case DataFileError::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("FileStatus", "is larger than 4 MiB"));
    }
    return {};
}
