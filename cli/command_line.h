#pragma once
// The program's arguments as UTF-8, and standard streams that pass bytes through unchanged, so
// that the output is the same on every platform (LF line ends, no code page).
#include <string>
#include <vector>

std::vector<std::string> CommandLineArguments(int argc, char** argv);
void UseBinaryStreams();
