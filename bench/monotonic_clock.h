#pragma once
// The clock the start-up benchmark and its probes share: the system's monotonic clock is
// the same in every process, so a probe's moment can be set against its start.
#include <ctime>

namespace probe {

// Now on the monotonic clock, in nanoseconds.
inline long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

} // namespace probe
