// Bolding the e-mail addresses of a long server text without spaces: 1 MB against 100 KB of the
// same text. The work must grow with the text, not with its square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/uikit/StringTallyvane.h"
#include "bench/BenchGates.h"
#include "bench/PairedRounds.h"

namespace {
constexpr std::size_t kSmall = 100 * 1024;
constexpr std::size_t kLarge = 1024 * 1024;
// A pass of the large text takes longer than the minimum time asked: an iteration makes
// several, so that there is a fastest one of each size.
constexpr int kPassesPerIteration = 5;

// Runs of address characters around "@" signs, some real addresses among them, and no space.
std::string textOfSize(std::size_t size) {
    const std::string unit = std::string(400, 'a') + "." + std::string(200, 'b') + "@" +
                             std::string(150, 'c') + "-" + std::string(50, 'd') +
                             "first.last+tag@example.co.uk" + std::string(100, 'e') +
                             "@@x@y.z%\xC3\xA9t\xC3\xA9@caf\xC3\xA9.fr";
    std::string text;
    while (text.size() < size) text += unit;
    text.resize(size);
    return text;
}

// The two sizes take turns inside every pass, each pass a round, and each size also shows its
// fastest pass: on a shared machine the slower ones only measure what else ran then, not the
// growth. It runs for a second whatever the minimum time asked, so that enough rounds fall
// between others' bursts.
void BM_BoldingEmailAddressesGrowsLinearly(benchmark::State& state) {
    const std::string small = textOfSize(kSmall);
    const std::string large = textOfSize(kLarge);
    double smallSeconds = 1e9, largeSeconds = 1e9;
    PairedRounds rounds;
    for (auto _ : state) {
        for (int pass = 0; pass < kPassesPerIteration; ++pass) {
            auto start = std::chrono::steady_clock::now();
            auto a = StringTallyvane::boldingEmailAddresses(small, 13);
            auto middle = std::chrono::steady_clock::now();
            auto b = StringTallyvane::boldingEmailAddresses(large, 13);
            auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(a);
            benchmark::DoNotOptimize(b);
            double smallPass = std::chrono::duration<double>(middle - start).count();
            double largePass = std::chrono::duration<double>(end - middle).count();
            rounds.add(largePass, smallPass);
            smallSeconds = std::min(smallSeconds, smallPass);
            largeSeconds = std::min(largeSeconds, largePass);
        }
    }
    state.counters["100KB_best_ms"] = smallSeconds * 1e3;
    state.counters["1MB_best_ms"] = largeSeconds * 1e3;
    rounds.report(state, BenchGates::emailBolding);
}
}  // namespace

BENCHMARK(BM_BoldingEmailAddressesGrowsLinearly)->MinTime(1.0)->Unit(benchmark::kMillisecond);
