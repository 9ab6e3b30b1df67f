#pragma once
// The JSON document that `tq7440-cli dump` prints, read back onto a decoded model.
#include "memory/eeprom.h"

#include <string>
#include <string_view>

// Every channel and setting as one JSON document, as `tq7440-cli dump` prints it.
std::string DumpModelJson(const CEeprom& eeprom);

// Applies the channels (by "index") and settings (by name) that the document gives onto
// `eeprom`'s decoded model; every field it does not give keeps its value. Returns an empty string
// on success; otherwise one line naming the JSON path and what is wrong with it
// ("channels[3].tone: 45 is not in 0..38"), and the model is unchanged.
std::string LoadModelJson(std::string_view text, CEeprom& eeprom);
