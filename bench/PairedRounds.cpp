/*
 * Reduces each round to one ratio as it arrives and derives the median and the spread from the
 * stored ratios when they are reported.
 */
#include "bench/PairedRounds.h"

#include <algorithm>
#include <cmath>

#include "bench/BenchGates.h"

void PairedRounds::add(double measured, double floor) {
    // A floor of 0 gives infinity, or NaN when both sides are 0; neither is stored.
    double ratio = measured / floor;
    // A NaN has no place in a sorted list, and would pass any gate it was compared with.
    if (std::isfinite(ratio)) {
        ratios_.push_back(ratio);
    } else {
        ++noNumber_;
    }
}

double PairedRounds::median() const {
    return medianOf(ratios_);
}

double PairedRounds::medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    // Sorts the by-value copy, so the caller's rounds keep their order.
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    // For 1, 2, 4 and 10 `middle` is 2, and the result is (2 + 4) / 2 = 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PairedRounds::report(benchmark::State& state, BenchGates::Gate gate, const std::string& floor) const {
    reportFigure(state, floor);
    state.counters[floor + "gate"] = gate.gate;
    if (gate.goal < gate.gate) state.counters[floor + "goal"] = gate.goal;
    state.counters[floor + "rounds"] = static_cast<double>(ratios_.size());
    if (noNumber_) state.counters[floor + "rounds_no_number"] = static_cast<double>(noNumber_);
}

void PairedRounds::reportFigure(benchmark::State& state, const std::string& name) const {
    state.counters[name + "ratio"] = median();
    // Without rounds the iterators below would be the end and must not be read; the ratio is then
    // reported as 0.
    if (ratios_.empty()) return;
    auto [lowest, highest] = std::minmax_element(ratios_.begin(), ratios_.end());
    state.counters[name + "ratio_lowest"] = *lowest;
    state.counters[name + "ratio_highest"] = *highest;
}
