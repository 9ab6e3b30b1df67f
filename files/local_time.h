#pragma once
// The calendar time in the user's time zone, safe to call from several threads at once (backups
// are named on the transfer threads).
#include <ctime>

std::tm LocalTime(std::time_t t);
