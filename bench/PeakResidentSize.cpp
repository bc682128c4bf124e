/*
 * Reads the kernel's status text afresh at each call, and restarts the peak count by writing to a
 * second file.
 */
#include "bench/PeakResidentSize.h"

#include <fstream>

std::optional<long> PeakResidentSize::statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    }
    return std::nullopt;
}

bool PeakResidentSize::reset() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Closing flushes the buffered write, so a refusal by the kernel shows in good().
    clear.close();
    return clear.good();
}
