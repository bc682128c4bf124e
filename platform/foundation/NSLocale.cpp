#include "platform/foundation/NSLocale.h"

#include <mutex>

namespace {
std::mutex& localeMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& deviceLocale() {
    static std::string identifier = "en_US";
    return identifier;
}
}  // namespace

NSLocale NSLocale::currentLocale() {
    std::lock_guard lock(localeMutex());
    return NSLocale(deviceLocale());
}

void NSLocale::setCurrentLocale(const std::string& localeIdentifier) {
    std::lock_guard lock(localeMutex());
    deviceLocale() = localeIdentifier;
}
