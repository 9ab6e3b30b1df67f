#pragma once
// The difference between two memories as the windows show it: the channels in the list's terms
// (ListedDifferences), each setting under its page's name with its dialog's caption and text
// ("Function Setup: Beep ON -> OFF"), the settings in the tree's order, then what no dialog
// shows under dump's names, then the bytes no field explains. A setting that its dialog shows
// alike on both sides keeps dump's name and values, so that no difference is hidden. `pages` are
// the six settings pages in the tree's order, as the main window holds them.
#include "memory/image_compare.h"
#include "ui/settings_page.h"

#include <vector>

std::vector<MemoryDifference> ShownDifferences(const RadioImage& before, const RadioImage& after,
                                               const SettingsPageTable& pages);
