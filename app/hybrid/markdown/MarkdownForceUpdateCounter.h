#pragma once

#include <cstdint>

// The process-wide counter whose values force a single-line input to take its default text
// attributes again. Main thread only.
class MarkdownForceUpdateCounter {
public:
    // The value to use now; the next call answers one more. 0 at start.
    static std::uint64_t next();
    static std::uint64_t peek();
};
