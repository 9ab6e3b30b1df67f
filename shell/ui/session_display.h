#pragma once
// Whether this session has a display the toolkit can open windows on: `--print-to-pdf` runs
// without one on a server or in CI.

bool SessionHasDisplay();
