#pragma once
// Help -> Report a Problem…: one text file with what a helper asks first: the program's version and
// build, the operating system and Qt, the chosen COM port with its details as Set COM shows them,
// the INI file's keys and the last transfer log. It is saved where the user says, never sent.
#include "link/transfer_trace.h"
#include "ui/command_state.h"

#include <cstdint>
#include <string>

// The report's text.
std::string ProblemReportText(std::uint16_t comPort, const std::string& iniPath, const TransferTrace& trace);

// Asks where, then saves the report of the chosen port, the INI file at `iniPath` and `trace`.
void ReportProblemCommand(const CommandState& state, const std::string& iniPath, const TransferTrace& trace);
