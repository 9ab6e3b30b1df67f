#pragma once
// Random images and random valid models, for round trips, the CLI and benchmarks.
#include "memory/eeprom.h"

#include <random>

namespace tqtest {

// Random bytes, with about half of the channel records given a usable first byte.
RadioImage RandomImage(std::mt19937& rng);
// A model the dialogs could have produced, with texts that come back exactly as written and a
// start-up channel in use, so that encoding and decoding it gives it back unchanged.
void RandomModel(std::mt19937& rng, CEeprom& eeprom);

} // namespace tqtest
