#pragma once

#include <optional>
#include <string>

// Named system values, as the kernel's sysctl interface answers them ("hw.machine", the
// hardware model identifier). The host or a test may set a value; the rest are read from the
// running system.
class SystemControl {
public:
    // Nothing for a name the system does not know.
    static std::optional<std::string> stringValueForName(const std::string& name);
    // Nothing goes back to what the system reports.
    static void setStringValueForName(const std::string& name, std::optional<std::string> value);
};
