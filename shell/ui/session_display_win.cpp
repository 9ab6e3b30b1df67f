#include "shell/ui/session_display.h"

// Every Windows session has a desktop to draw on, and the installer deploys only the Windows
// platform plugin.
bool SessionHasDisplay() {
    return true;
}
