#pragma once

#include <optional>
#include <string>

// The process's resident size as the kernel reports it, for memory benchmarks.
class PeakResidentSize {
public:
    // A "/proc/self/status" value in KiB ("VmRSS", "VmHWM").
    static std::optional<long> statusKilobytes(const std::string& key);
    // Resets the peak resident size to the current one; false where the kernel does not allow it.
    static bool reset();
};
