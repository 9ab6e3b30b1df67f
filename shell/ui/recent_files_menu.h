#pragma once
// File → Recent Files: the data files last opened or saved, newest first, numbered for the
// keyboard; the list is read each time the menu opens.
#include <functional>
#include <string>

struct DocumentFiles;
class QMenu;

QMenu* AddRecentFilesMenu(QMenu* file, const DocumentFiles& files,
                          std::function<void(const std::string& path)> open);
