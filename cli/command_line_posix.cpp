/*
 * Copies argv byte for byte and leaves the standard streams alone.
 */
#include "cli/command_line.h"

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void UseBinaryStreams() {}
