/*
 * The constructor lowers the nice value and the destructor restores it, provided that change
 * succeeded.
 */
#include "link/block_phase_priority.h"

#include <cerrno>
#include <sys/resource.h>

namespace {
constexpr int kHighPriority = -10;
} // namespace

BlockPhasePriority::BlockPhasePriority() {
    // Since -1 is also a valid nice value, only errno reveals a failure.
    errno = 0;
    int current = getpriority(PRIO_PROCESS, 0);
    if (errno == 0) {
        previous_ = current;
        raised_ = setpriority(PRIO_PROCESS, 0, kHighPriority) == 0;
    }
}

BlockPhasePriority::~BlockPhasePriority() {
    if (raised_)
        setpriority(PRIO_PROCESS, 0, previous_);
}
