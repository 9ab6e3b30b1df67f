/*
 * The constructor saves the thread's current priority before raising it; the destructor restores
 * it only if the raise succeeded.
 */
#include "link/block_phase_priority.h"

#include <windows.h>

BlockPhasePriority::BlockPhasePriority() {
    const int current = GetThreadPriority(GetCurrentThread());
    if (current != THREAD_PRIORITY_ERROR_RETURN) {
        previous_ = current;
        raised_ = SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST) != 0;
    }
}

BlockPhasePriority::~BlockPhasePriority() {
    if (raised_)
        SetThreadPriority(GetCurrentThread(), previous_);
}
