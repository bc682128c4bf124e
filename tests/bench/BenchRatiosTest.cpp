// The summary of a benchmark run: each gate taken on the median of its rounds, and the run's
// verdict, from benchmarks run by the benchmark library as `make bench` runs them.
#include <benchmark/benchmark.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchGates.h"
#include "bench/BenchRatios.h"
#include "bench/PairedRounds.h"

namespace {
using testing::HasSubstr;

// A gate that is its own goal.
BenchGates::Gate gated(double ratio) {
    return {.gate = ratio, .goal = ratio};
}

// Rounds whose floor is 1, so that each round's ratio is its measured figure.
PairedRounds roundsOf(const std::vector<double>& ratios) {
    PairedRounds rounds;
    for (double ratio : ratios) rounds.add(ratio * 2, 2);
    return rounds;
}

struct Case {
    const char* name;
    std::function<void(benchmark::State&)> report;
    bool failed;
    std::vector<std::string> lines;  // each found in the output
};

const Case kCases[] = {
    {"Within",
     [](benchmark::State& state) {
         roundsOf({1.0, 1.1, 9.0, 1.2, 0.9}).report(state, gated(1.5));
     },
     false,
     {"1.10x (gate <= 1.50x) ok, median of 5 rounds, 0.90x to 9.00x\n",
      "GATES 1 of 1 met, 0 above their gate; 0 could not measure\n"}},
    {"Above",
     [](benchmark::State& state) {
         roundsOf({2.0, 2.1, 1.0, 1.9, 2.2, 1.0}).report(state, gated(1.5));
     },
     true,
     {"1.95x (gate <= 1.50x) ABOVE GATE, median of 6 rounds, 1.00x to 2.20x\n",
      "GATES 0 of 1 met, 1 above their gate; 0 could not measure\n"}},
    {"FurtherFloorAbove",
     [](benchmark::State& state) {
         roundsOf({1, 1, 1, 1, 1}).report(state, gated(1.5));
         roundsOf({4, 4, 4, 4, 4}).report(state, gated(3), "thread_");
         state.counters["net_ratio"] = 7;  // no goal: shown in the table, not gated
     },
     true,
     {"1.00x (gate <= 1.50x) ok", "(thread floor)", "4.00x (gate <= 3.00x) ABOVE GATE",
      "GATES 1 of 2 met, 1 above their gate; 0 could not measure\n"}},
    // The goal is shown beside a gate above it; a figure beside the gate is shown, not gated.
    {"GoalUnderItsGate",
     [](benchmark::State& state) {
         PairedRounds rounds = roundsOf({1.7, 1.8, 1.6, 1.7, 1.9});
         rounds.report(state, {.gate = 2.0, .goal = 1.5});
         roundsOf({3, 3, 3, 3, 3}).reportFigure(state, "wall_");
     },
     false,
     {"1.70x (gate <= 2.00x, goal 1.50x) ok, median of 5 rounds, 1.60x to 1.90x\n",
      "GATES 1 of 1 met, 0 above their gate; 0 could not measure\n"}},
    {"Ungated",
     [](benchmark::State& state) { state.counters["ratio"] = 50; },
     false,
     {"50.00x\n", "GATES 0 of 0 met"}},
    {"TooFewRounds",
     [](benchmark::State& state) {
         roundsOf({1, 1}).report(state, gated(1.5));
     },
     true,
     {"(gate <= 1.50x) TOO FEW ROUNDS", "gated on 2 rounds, fewer than the 5 a median needs\n",
      "GATES 0 of 1 met, 0 above their gate; 1 could not measure\n"}},
    // A round in which a side measured nothing gives a ratio that is no number: no measurement.
    {"NoNumber",
     [](benchmark::State& state) {
         PairedRounds rounds;
         for (int round = 0; round < 5; ++round) rounds.add(0, 0);
         rounds.add(1, 0);
         rounds.report(state, gated(1.5));
     },
     true,
     {"(gate <= 1.50x) TOO FEW ROUNDS",
      "gated on 0 rounds, fewer than the 5 a median needs (6 gave no number)\n",
      "GATES 0 of 1 met, 0 above their gate; 1 could not measure\n"}},
    {"SomeRoundsNoNumber",
     [](benchmark::State& state) {
         PairedRounds rounds = roundsOf({1.0, 1.1, 1.2, 0.9, 1.0});
         rounds.add(0, 0);
         rounds.report(state, gated(1.5));
     },
     false,
     {"1.00x (gate <= 1.50x) ok, median of 5 rounds, 0.90x to 1.20x (1 more gave no number)\n",
      "GATES 1 of 1 met, 0 above their gate; 0 could not measure\n"}},
    {"RatioNoNumber",
     [](benchmark::State& state) {
         state.counters["ratio"] = std::nan("");
         state.counters["gate"] = 1.5;
         state.counters["rounds"] = 5;
     },
     true,
     {"(gate <= 1.50x) ABOVE GATE", "GATES 0 of 1 met, 1 above their gate; 0 could not measure\n"}},
    {"CouldNotMeasure",
     [](benchmark::State& state) { state.SkipWithError("the local server did not start"); },
     true,
     {"FAILED BenchRatiosTest/CouldNotMeasure", "the local server did not start\n",
      "GATES 0 of 0 met, 0 above their gate; 1 could not measure\n"}},
};
}  // namespace

TEST(BenchRatiosTest, EachGateIsTheMedianOfItsRoundsAndAMissedOrUnmeasuredGateFailsTheRun) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        benchmark::ClearRegisteredBenchmarks();
        std::string name = std::string("BenchRatiosTest/") + each.name;
        benchmark::RegisterBenchmark(name.c_str(), [&each](benchmark::State& state) {
            for (auto _ : state) {
            }
            each.report(state);
        })->Iterations(1);
        BenchRatios reporter;
        testing::internal::CaptureStdout();
        std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "/");
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(ran, 1u);
        EXPECT_EQ(reporter.anyFailed(), each.failed);
        for (const std::string& line : each.lines) EXPECT_THAT(output, HasSubstr(line));
    }
    benchmark::ClearRegisteredBenchmarks();
}
