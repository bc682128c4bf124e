// Reading style sheets grows with their length, not faster: ten times the rules, declarations,
// comments and selector chain against the smaller sheet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchGates.h"
#include "bench/PairedRounds.h"
#include "platform/html/HTMLStyleSheet.h"

namespace {
double readSeconds(int size) {
    std::string longChain, manyRules, manyDeclarations, manyComments;
    for (int i = 0; i < size; ++i) {
        longChain += "a > b ";
        manyRules += "p { color: red } ";
        manyDeclarations += "color: red; ";
        manyComments += "/**/";
    }
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(HTMLStyleSheet::styleSheetWithText(longChain + "{ color: red }"));
    benchmark::DoNotOptimize(HTMLStyleSheet::styleSheetWithText(manyRules + manyComments));
    benchmark::DoNotOptimize(HTMLStyleSheet::parseDeclarations(manyDeclarations + manyComments));
    benchmark::DoNotOptimize(HTMLStyleSheet::parseDeclarations(std::string(size * 2, '}') + "color: red"));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StyleSheetTenTimesLonger(benchmark::State& state) {
    double small = 0, large = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double smallRound = readSeconds(5000);
        double largeRound = readSeconds(50000);
        rounds.add(largeRound, smallRound);
        small += smallRound;
        large += largeRound;
    }
    state.counters["5000_ms"] = small * 1e3 / state.iterations();
    state.counters["50000_ms"] = large * 1e3 / state.iterations();
    rounds.report(state, BenchGates::styleSheetScaling);
}
}  // namespace

// A round takes tens of milliseconds: a fixed count leaves enough rounds however busy the machine.
BENCHMARK(BM_StyleSheetTenTimesLonger)->Unit(benchmark::kMillisecond)->Iterations(10);
