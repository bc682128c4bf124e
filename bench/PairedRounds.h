#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bench/BenchGates.h"

// The rounds of a benchmark that weighs a measured side against its floor. Each round measures
// both sides one right after the other, so that what else the machine does then weighs on the
// two alike, and the ratio the benchmark is gated on is the median of the rounds' ratios: a
// burst of load over a few rounds moves it no more than a quiet spell does.
class PairedRounds {
public:
    // Fewer rounds than this leave no median worth gating on: the summary counts the gate as
    // one that could not measure.
    static constexpr std::size_t kFewest = 5;

    // One round: the measured side's figure and its floor's, in one unit (seconds, bytes). A
    // round whose ratio is no number, or no finite one (a side that read 0), measured nothing:
    // it is counted apart and no round of the median.
    void add(double measured, double floor);
    std::size_t size() const { return ratios_.size(); }
    double median() const;
    // The middle value, or the mean of the two middle ones; 0 for none.
    static double medianOf(std::vector<double> values);

    // Sets "<floor>ratio" (the median), "<floor>gate", "<floor>goal" where the goal is under the
    // gate, "<floor>rounds" and the rounds' spread, "<floor>ratio_lowest" and
    // "<floor>ratio_highest", and "<floor>rounds_no_number" where a round measured nothing,
    // which the summary prints. `floor` names a further floor the benchmark is gated on
    // ("thread_"), and is empty for its first.
    void report(benchmark::State& state, BenchGates::Gate gate, const std::string& floor = "") const;
    // The same rounds as a figure beside the gate, under a name of their own ("wall_"): the
    // median and the spread, no gate.
    void reportFigure(benchmark::State& state, const std::string& name) const;

private:
    std::vector<double> ratios_;
    std::size_t noNumber_ = 0;
};
