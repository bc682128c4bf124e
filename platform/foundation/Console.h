#pragma once

#include <functional>
#include <string>
#include <vector>

// Console lines: the process's standard output, one line each, with no level or time stamp
// (not the app's log), unless the program hands them to a log of its own. The lines printed
// since the last reset stay readable for tests. Thread-safe.
class Console {
public:
    static void print(const std::string& line);
    // Where printed lines go from now on, on the printer's thread; standard output when empty.
    using Output = std::function<void(const std::string& line)>;
    static void setOutput(Output output);
    static std::vector<std::string> lines();
    static void reset();
};
