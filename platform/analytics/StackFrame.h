#pragma once

#include <cstdint>
#include <string>

// One frame of a stack handed to the crash reporter: a function name, a file and a line.
struct StackFrame {
    std::string symbol;
    std::string file;
    std::int64_t line = 0;

    bool operator==(const StackFrame&) const = default;
};
