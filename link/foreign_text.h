#pragma once
// Text that comes from outside the program and is shown to the user: process names, USB
// descriptor strings, device paths. Any bytes can be in them (a device's descriptor is whatever
// its maker wrote), so they are escaped before they reach a terminal, a window or a line of output.
#include <string>
#include <string_view>

// One printable line: a tab, line feed or carriage return becomes \t, \n or \r, another control
// character \xNN (C0 and DEL) or \uNNNN (C1), and a byte that is not part of valid UTF-8 \xNN.
// Printable UTF-8, backslashes included, is kept as it is.
std::string PrintableText(std::string_view text);

// Valid UTF-8 (for JSON): each byte that is not part of a valid sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view text);
