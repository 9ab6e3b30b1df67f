#pragma once
// The value tables' texts (memory/value_tables.h, in English for the CLI and the files) as a
// window shows them: through the translation, in the context "ValueText". A text the radio shows
// on its own display ("OFF", "Non", "1750Hz") is translated to itself, and numbers are never
// looked up, so that only words change.
#include <QString>

QString ValueText(const char* english);
