/*
 * Converts names between the core's UTF-8 std::string and QString, both ways.
 */
#include "ui/local_paths.h"

QString FromLocal(const std::string& name) {
    return QString::fromStdString(name);
}

std::string LocalPath(const QString& path) {
    return path.toStdString();
}
