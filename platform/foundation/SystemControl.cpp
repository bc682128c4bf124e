/*
 * Looks a name up in a process-wide table of set values first and falls back to the running kernel
 * only for a name the table lacks, with one mutex guarding the table on both the reading and the
 * writing side.
 */
#include "platform/foundation/SystemControl.h"

#include <sys/utsname.h>

#include <map>
#include <mutex>

namespace {
std::mutex& settingsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::string>& settings() {
    static std::map<std::string, std::string> values;
    return values;
}
}  // namespace

std::optional<std::string> SystemControl::stringValueForName(const std::string& name) {
    {
        std::lock_guard lock(settingsMutex());
        if (auto found = settings().find(name); found != settings().end()) return found->second;
    }
    // Asked with the mutex already released. A failing uname gives nothing rather than an empty
    // string.
    if (name == "hw.machine") {
        utsname identity{};
        if (::uname(&identity) != 0) return std::nullopt;
        return std::string(identity.machine);
    }
    return std::nullopt;
}

void SystemControl::setStringValueForName(const std::string& name, std::optional<std::string> value) {
    std::lock_guard lock(settingsMutex());
    if (value) {
        settings()[name] = std::move(*value);
    } else {
        settings().erase(name);
    }
}
