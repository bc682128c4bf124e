#pragma once

#include <optional>
#include <string>
#include <vector>

// A program started through the resident-peak launcher (bench/coldstart/ResidentPeakLauncher.cpp),
// which reports the program's own peak resident size: a program spawned from the benchmark
// straight away is counted with the benchmark's peak whenever that is the larger.
class ResidentPeakLaunch {
public:
    // The launcher writes its report to this file, anew for each start.
    explicit ResidentPeakLaunch(std::string reportPath) : report_(std::move(reportPath)) {}

    // The command line that starts the program (its path, then its arguments) through the launcher.
    std::vector<std::string> command(std::vector<std::string> program) const;
    // The program's process id, from its start on.
    std::optional<long> processID() const { return reported("pid"); }
    // Its peak resident size in KiB, once it has ended.
    std::optional<long> peakKilobytes() const { return reported("peak_kb"); }

private:
    std::optional<long> reported(const std::string& key) const;
    std::string report_;
};
