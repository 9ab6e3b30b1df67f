#pragma once
// The reason a file could not be opened or written, from the errno that files/safe_file.h
// reports, in the platform's words.
#include <string>

std::string FileErrorText(int err);
