#pragma once
// The value tables' texts (memory/value_tables.h, in English for the CLI and the files) as a
// window shows them: through the translation, in the context "ValueText". A text the radio shows
// on its own display ("OFF", "Non", "1750Hz") is translated to itself, and numbers are never
// looked up, so that only words change.
#include <QString>
#include <string>

QString ValueText(const char* english);

// A channel list column's caption (channel_list/column_text.h, English for the CLI) as a window shows
// it: through the translation, in the context "ChannelColumns". Any other text comes back as it is.
QString ColumnCaption(const char* english);
QString ColumnCaption(const std::string& english);
