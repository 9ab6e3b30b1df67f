#pragma once
// Help -> Language: the program's languages, each in its own name; a choice is kept in the INI
// file and applies at the next start.
#include <string>

class QMenu;
class QWidget;
class UserPrompts;

// Adds the submenu to `help`; the item of the language that the INI file and the system choose
// is checked. Choosing an item stores it and says when it applies.
QMenu* AddLanguageMenu(QMenu* help, UserPrompts& prompts, const std::string& iniPath, QWidget* parent);
