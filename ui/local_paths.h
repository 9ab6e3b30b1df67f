#pragma once
// File names between the windows and the core. The core holds paths as UTF-8 on every platform
// (on Windows it widens them itself); the local 8-bit encoding would be the ANSI code page there.
#include <QString>
#include <string>

// A file name as the core holds it, for display.
QString FromLocal(const std::string& name);
// A path a window was given, as the core takes it.
std::string LocalPath(const QString& path);
