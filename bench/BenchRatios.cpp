#include "bench/BenchRatios.h"

#include <cstdio>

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

void BenchRatios::Finalize() {
    display_->Finalize();
    // Machine-readable formats stay as the library writes them.
    if (!dynamic_cast<benchmark::ConsoleReporter*>(display_.get())) return;
    std::fflush(stdout);
    for (const Run& run : failed_)
        std::printf("FAILED %-40s %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
    for (const Run& run : paired_) {
        double ratio = run.counters.at("ratio");
        if (!run.counters.count("goal")) {
            std::printf("RATIO %-40s %.2fx\n", run.benchmark_name().c_str(), ratio);
            continue;
        }
        double goal = run.counters.at("goal");
        std::printf("RATIO %-40s %.2fx (goal <= %.2fx) %s\n", run.benchmark_name().c_str(), ratio, goal,
                    ratio <= goal ? "ok" : "ABOVE GOAL");
    }
    std::fflush(stdout);
}
