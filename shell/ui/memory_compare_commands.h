#pragma once
// File -> Compare With... and Program -> Backups...: the current memory against a data file or a
// backup, in the compare window (link/ui).
#include "memory/image.h"

#include <optional>
#include <string>

class QWidget;
class UserPrompts;

// Asks for a data file and shows the difference, current memory -> file.
void CompareWithCommand(QWidget* parent, UserPrompts& prompts, const RadioImage& current);

// The Backups window; the backup chosen with "Open", loaded into `loaded`, if any. A backup that
// does not load is reported and gives nothing.
bool BackupsCommand(QWidget* parent, UserPrompts& prompts, const RadioImage& current, RadioImage& loaded);
