#pragma once
// File -> Compare With... and Program -> Backups...: the current memory against a data file or a
// backup, in the compare window (ui/compare_dlg.h) and the Backups window (files/ui/).
#include "ui/command_state.h"

#include <functional>

// Asks for a data file and shows the difference, current memory -> file. Both commands word the
// settings with the main window's settings pages.
void CompareWithCommand(const CommandState& state);

// The Backups window over the current memory; the backup chosen with "Open" is loaded into the
// image, if any. A backup that does not load is reported and gives nothing. `mayReplace` runs once
// the backup has loaded and before the image changes (the save-changes question); false leaves
// everything as it was.
bool BackupsCommand(const CommandState& state, const std::function<bool()>& mayReplace);
