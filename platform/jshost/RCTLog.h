#pragma once

#include <string>

enum class RCTLogLevel { Info, Warning, Error };

// The host's log for the new app's native modules: lines on the console (standard output),
// next to the host's own console lines. Warnings are the level modules use for bad input.
class RCTLog {
public:
    static void log(RCTLogLevel level, const std::string& message);
};

inline void RCTLogWarn(const std::string& message) {
    RCTLog::log(RCTLogLevel::Warning, message);
}
