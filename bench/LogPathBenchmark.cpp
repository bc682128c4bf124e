// The log path: DAVOLogManager::logInfo with a formatted message and parameters, one of them
// masked, against a plain snprintf of the same finished line into a buffer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/runtime/DAVOLogManager.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/Value.h"

namespace {
constexpr int kLinesPerRound = 10000;
constexpr int kVariants = 100;  // lines differ, but their parameters are made before timing

struct Line {
    std::string reportID;
    int expenses;
    double amount;
    std::string policy;
    Value parameters;
};

const std::vector<Line>& lines() {
    static const std::vector<Line> made = [] {
        std::vector<Line> all;
        const char* const policies[] = {"Travel", "Meals", "Office", "Fuel"};
        for (int i = 0; i < kVariants; ++i) {
            Line line{"R" + std::to_string(100000 + i * 37), i % 40 + 1, 10 + i * 1.25, policies[i % 4], {}};
            line.parameters = Value(Value::Dictionary{
                {"reportID", Value(line.reportID)},
                {"amount", Value(line.amount)},
                {"authToken", Value("a1b2c3d4e5f6")},
                {"policy", Value(Value::Dictionary{{"name", Value(line.policy)},
                                                   {"cardNumber", Value("4111111111111111")}})},
            });
            all.push_back(std::move(line));
        }
        return all;
    }();
    return made;
}

void logLine(const Line& line) {
    DAVOLogManager::logInfo(
        DAVOLogManager::logMessage("Report %@ submitted with %d expenses", {line.reportID, line.expenses}),
        line.parameters);
}

// The same line as the log keeps it, masked values written as their mask and the parameters'
// line breaks written as the two characters "\n", as the log writes every line break in a line.
int formatLine(char* buffer, std::size_t size, const char* timestamp, const Line& line) {
    return std::snprintf(buffer, size,
                         "%s [info] Report %s submitted with %d expenses [{\\n"
                         "    amount = %g;\\n"
                         "    authToken = \"<REDACTED>\";\\n"
                         "    policy = \"{    cardNumber = \"<REDACTED>\";    name = %s;}\";\\n"
                         "    reportID = %s;\\n"
                         "}]",
                         timestamp, line.reportID.c_str(), line.expenses, line.amount, line.policy.c_str(),
                         line.reportID.c_str());
}

// Both sides write every line, taking turns by rounds of ten thousand lines so that a change of
// machine load weighs on both alike. The plain side reuses one timestamp text; the log reads the
// clock.
void BM_LogInfoVsSnprintf(benchmark::State& state) {
    BenchRuntime::shared();
    DAVOLogManager::setEchoToStandardOutput(false);
    DAVOLogManager::setLogPrefix(std::nullopt);
    const std::vector<Line>& all = lines();

    // The plain line must be the line the log keeps, past the timestamp.
    char buffer[1024];
    logLine(all[3]);
    std::string kept = DAVOLogManager::logs().back();
    formatLine(buffer, sizeof buffer, kept.substr(0, 19).c_str(), all[3]);
    if (kept != buffer) {
        state.SkipWithError(("the plain line differs from the log's: " + kept).c_str());
        return;
    }

    const char* timestamp = "2026-01-01 00:00:00";
    long written = 0;
    double logged = 0, plain = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLinesPerRound; ++i) logLine(all[i % kVariants]);
        auto middle = std::chrono::steady_clock::now();
        for (int i = 0; i < kLinesPerRound; ++i)
            written += formatLine(buffer, sizeof buffer, timestamp, all[i % kVariants]);
        benchmark::DoNotOptimize(buffer);
        auto end = std::chrono::steady_clock::now();
        double loggedRound = std::chrono::duration<double>(middle - start).count();
        double plainRound = std::chrono::duration<double>(end - middle).count();
        rounds.add(loggedRound, plainRound);
        logged += loggedRound;
        plain += plainRound;
    }
    benchmark::DoNotOptimize(written);
    auto count = static_cast<double>(state.iterations()) * kLinesPerRound;
    state.counters["logInfo_ns"] = logged * 1e9 / count;
    state.counters["snprintf_ns"] = plain * 1e9 / count;
    rounds.report(state, BenchGates::logPath);
}
}  // namespace

// A round takes tens of milliseconds: a fixed count leaves enough rounds however busy the machine.
BENCHMARK(BM_LogInfoVsSnprintf)->Unit(benchmark::kMillisecond)->Iterations(10);
