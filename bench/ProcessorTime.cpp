#include "bench/ProcessorTime.h"

#include <sys/types.h>
#include <time.h>

namespace {
double seconds(const struct timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}
}  // namespace

double ProcessorTime::ofThisThread() {
    struct timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return seconds(now);
}

std::optional<double> ProcessorTime::ofProcess(long processID) {
    // The kernel's own count of the whole process, ended threads too and a running thread's time
    // up to the moment asked; /proc's per-thread counts leave out the running slice (up to a tick),
    // and its stat file counts in ticks of ten milliseconds, about half a bare engine host's start.
    clockid_t clock{};
    struct timespec ran {};
    if (clock_getcpuclockid(static_cast<pid_t>(processID), &clock) != 0 || clock_gettime(clock, &ran) != 0)
        return std::nullopt;
    return seconds(ran);
}
