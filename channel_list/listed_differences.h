#pragma once
// The difference between two memories as the user reads them. A changed channel field shows under
// the channel list's column caption with the list's texts ("CH3: Frequency 146.5200 -> 146.5500");
// a field the list has no column for, or shows alike on both sides (the VFO's "Def"), shows under
// the Memory CH editor's caption with the editor's text ("CH Step 12.5kHz -> 25kHz"). Settings and
// the bytes no field explains stay as CompareImages gives them, in its order.
#include "memory/image_compare.h"

#include <vector>

std::vector<MemoryDifference> ListedDifferences(const RadioImage& before, const RadioImage& after);
