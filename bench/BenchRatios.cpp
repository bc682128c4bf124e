#include "bench/BenchRatios.h"

#include <cstdio>
#include <string>
#include <string_view>

BenchRatios::BenchRatios() : display_(benchmark::CreateDefaultDisplayReporter()) {}

bool BenchRatios::ReportContext(const Context& context) {
    return display_->ReportContext(context);
}

void BenchRatios::ReportRuns(const std::vector<Run>& reports) {
    display_->ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred) {
            failed_.push_back(run);
        } else if (run.counters.count("ratio")) {
            paired_.push_back(run);
        }
    }
}

namespace {
// The line of one ratio of the run: the counter "<floor>ratio", against "<floor>goal" when set.
void printRatio(const std::string& name, const benchmark::BenchmarkReporter::Run& run,
                const std::string& floor) {
    double ratio = run.counters.at(floor + "ratio").value;
    auto goal = run.counters.find(floor + "goal");
    if (goal == run.counters.end()) {
        std::printf("RATIO %-40s %.2fx\n", name.c_str(), ratio);
    } else {
        std::printf("RATIO %-40s %.2fx (goal <= %.2fx) %s\n", name.c_str(), ratio, goal->second.value,
                    ratio <= goal->second.value ? "ok" : "ABOVE GOAL");
    }
}
}  // namespace

void BenchRatios::Finalize() {
    display_->Finalize();
    // Machine-readable formats stay as the library writes them.
    if (!dynamic_cast<benchmark::ConsoleReporter*>(display_.get())) return;
    std::fflush(stdout);
    for (const Run& run : failed_)
        std::printf("FAILED %-40s %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
    for (const Run& run : paired_) {
        // "ratio" against "goal" first, then each further floor "<floor>_ratio" that has a
        // "<floor>_goal" (one without is a figure shown beside the pair, not a gate).
        printRatio(run.benchmark_name(), run, "");
        for (const auto& [counter, value] : run.counters) {
            std::string_view key = counter;
            if (key == "ratio" || !key.ends_with("_ratio")) continue;
            std::string floor(key.substr(0, key.size() - std::string_view("ratio").size()));
            if (run.counters.count(floor + "goal"))
                printRatio(run.benchmark_name() + " (" + floor.substr(0, floor.size() - 1) + " floor)", run,
                           floor);
        }
    }
    std::fflush(stdout);
}
