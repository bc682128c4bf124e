#pragma once

#include <string>
#include <vector>

// Console lines: the process's standard output, one line each, with no level or time stamp
// (not the app's log). The lines printed since the last reset stay readable for tests.
// Thread-safe.
class Console {
public:
    static void print(const std::string& line);
    static std::vector<std::string> lines();
    static void reset();
};
