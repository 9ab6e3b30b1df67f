/*
 * Wraps localtime_s, which fills the caller's own structure, not a shared one.
 */
#include "files/local_time.h"

std::tm LocalTime(std::time_t t) {
    std::tm local{};
    localtime_s(&local, &t);
    return local;
}
