/*
 * Counts a display as present when either variable exists, even if empty.
 */
#include "shell/ui/session_display.h"

#include <cstdlib>

bool SessionHasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}
