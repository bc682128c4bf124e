/*
 * Holds the probe's lines, off-thread flag and stop count in process-wide state behind one mutex,
 * which carries over between tests until reset() clears it.
 */
#include "tests/support/ProbeLog.h"

#include <algorithm>
#include <mutex>

namespace {
std::mutex probeMutex;
std::vector<std::string> probeLines;
bool probeOffThread = false;
int probeStops = 0;
}  // namespace

void ProbeLog::record(const std::string& line, bool onJSThread) {
    std::lock_guard lock(probeMutex);
    probeLines.push_back(line);
    if (!onJSThread) probeOffThread = true;
}

std::vector<std::string> ProbeLog::lines() {
    std::lock_guard lock(probeMutex);
    return probeLines;
}

bool ProbeLog::has(const std::string& line) {
    // lines() takes the mutex itself and returns a copy, so has() must not hold the non-recursive
    // mutex here.
    auto all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
}

bool ProbeLog::allOnJSThread() {
    std::lock_guard lock(probeMutex);
    // One off-thread record keeps this false until reset(); with nothing recorded it is true.
    return !probeOffThread;
}

int ProbeLog::stopObservingCalls() {
    std::lock_guard lock(probeMutex);
    return probeStops;
}

void ProbeLog::countStopObserving() {
    std::lock_guard lock(probeMutex);
    ++probeStops;
}

void ProbeLog::reset() {
    std::lock_guard lock(probeMutex);
    probeLines.clear();
    probeOffThread = false;
    probeStops = 0;
}
