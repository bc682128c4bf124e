/*
 * Holds the device's zone name as process-wide state behind a mutex, and builds names for fixed
 * offsets. Zones are handed out as copies, so a later change leaves them as they were.
 */
#include "platform/foundation/NSTimeZone.h"

#include <cstdlib>
#include <mutex>
#include <string>

namespace {
std::mutex& zoneMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& deviceZone() {
    static std::string name = "UTC";
    return name;
}
}  // namespace

NSTimeZone NSTimeZone::localTimeZone() {
    std::lock_guard lock(zoneMutex());
    return NSTimeZone(deviceZone());
}

void NSTimeZone::setLocalTimeZone(const std::string& name) {
    std::lock_guard lock(zoneMutex());
    deviceZone() = name;
}

NSTimeZone NSTimeZone::timeZoneForSecondsFromGMT(int seconds) {
    if (seconds == 0) return NSTimeZone("GMT");
    // Works on the absolute value and adds the sign later: -12600 gives 210 minutes, hence
    // "GMT-03:30". Seconds short of a full minute are dropped.
    int minutes = std::abs(seconds) / 60;
    std::string hours = std::to_string(minutes / 60);
    std::string rest = std::to_string(minutes % 60);
    return NSTimeZone("GMT" + std::string(seconds < 0 ? "-" : "+") + (hours.size() < 2 ? "0" : "") + hours +
                      ":" + (rest.size() < 2 ? "0" : "") + rest);
}
