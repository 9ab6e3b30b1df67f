#pragma once
// File -> Compare With... and Program -> Backups...: the current memory against a data file or a
// backup, in the compare window (link/ui).
#include "memory/image.h"
#include "ui/settings_page.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;
class UserPrompts;

// Asks for a data file and shows the difference, current memory -> file. Both commands word the
// settings with `pages`, the main window's settings pages.
void CompareWithCommand(QWidget* parent, UserPrompts& prompts, const RadioImage& current,
                        const SettingsPageTable& pages);

// The Backups window; the backup chosen with "Open", loaded into `loaded`, if any. A backup that
// does not load is reported and gives nothing. `mayReplace` runs once the backup has loaded and
// before `loaded` changes (the save-changes question); false leaves everything as it was.
bool BackupsCommand(QWidget* parent, UserPrompts& prompts, const RadioImage& current, RadioImage& loaded,
                    const SettingsPageTable& pages, const std::function<bool()>& mayReplace);
