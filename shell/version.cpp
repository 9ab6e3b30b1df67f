/*
 * Returns the text of the TQ7440_VERSION macro, so callers never need the macro itself.
 */
#include "shell/version.h"

const char* ProgramVersion() {
    return TQ7440_VERSION;
}
