#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The library's own display (so --benchmark_format and the colour flags keep working) and,
// after a console table, one summary line for every benchmark that measured a pair of
// alternatives: the counter "ratio" (measured time over reference time), against the
// counter "goal" (the most the ratio may be) when the benchmark sets one, and the same for each
// further floor it is gated on ("<floor>_ratio" against "<floor>_goal"), and one line for
// every benchmark that failed, with why.
class BenchRatios : public benchmark::BenchmarkReporter {
public:
    BenchRatios();
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // Whether a benchmark failed: the run measured nothing it can be trusted with.
    bool anyFailed() const { return !failed_.empty(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::vector<Run> paired_;
    std::vector<Run> failed_;
};
