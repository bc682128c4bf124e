#pragma once

#include <functional>
#include <string>
#include <vector>

// The system's own log (standard error), for the few diagnostic lines that do not go through
// the app's log service. Lines are also kept in memory so that tests can read them.
class SystemLog {
public:
    static void write(const std::string& line);
    // Lines written since the last clear(), oldest first. Thread-safe.
    static std::vector<std::string> lines();
    static void clear();
    // Off in tests that do not want the lines on standard error.
    static void setEchoToStandardError(bool echo);

    // Called with every line as it is written, on the writer's thread, whatever clear() does
    // to the kept lines. The observer must not write to the log itself.
    using Observer = std::function<void(const std::string& line)>;
    static int addObserver(Observer observer);
    static void removeObserver(int token);
};
