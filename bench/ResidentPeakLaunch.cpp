/*
 * Puts the launcher and its report path in front of a program's command line, and later looks up
 * single figures in the report that the launcher wrote.
 */
#include "bench/ResidentPeakLaunch.h"

#include <sstream>

#include "platform/foundation/FileSystem.h"

std::vector<std::string> ResidentPeakLaunch::command(std::vector<std::string> program) const {
    program.insert(program.begin(), {TALLYVANE_PEAK_LAUNCHER, report_});
    return program;
}

// The report's lines are "key N".
std::optional<long> ResidentPeakLaunch::reported(const std::string& key) const {
    std::istringstream lines(FileSystem::readFile(report_).value_or(""));
    std::string name;
    long value = 0;
    // Ends at the first pair that does not parse, so a missing or empty report gives nothing.
    while (lines >> name >> value) {
        if (name == key) return value;
    }
    return std::nullopt;
}
