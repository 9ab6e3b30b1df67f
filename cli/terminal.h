#pragma once
// Whether stderr is a terminal, so that transfers draw their progress there.
bool StderrIsTerminal();
