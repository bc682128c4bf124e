// davoSetElementLayout from script on one element among many siblings in a scrolling container,
// against a davoCall of a command that does nothing with the same number of arguments. Each
// layout recomputes the container's content from every sibling, so the ratio grows with them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/runtime/VAVIVE.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"

namespace {
constexpr int kCallsPerIteration = 2000;
constexpr int kWarmUpPasses = 20;

struct Page {
    ScriptValue layoutLoop;
    ScriptValue noopLoop;
};

// A scrolling container holding `siblings` plain containers; the loops move the middle one.
Page makePage(int siblings) {
    BenchRuntime::shared();
    auto& manager = DAVOElementManager::instance();
    auto root = std::dynamic_pointer_cast<DAVOContainer>(manager.createElement("container", "scroll"));
    root->setLayoutWithX(0, 0, 390, 800);
    std::uint64_t target = 0;
    for (int i = 0; i < siblings; ++i) {
        auto child = manager.createElement("container", std::nullopt);
        root->addElement(child);
        child->setLayoutWithX(0, i * 40.0, 390, 40);
        if (i == siblings / 2) target = child->elementID();
    }
    std::string suffix = std::to_string(siblings);
    std::string id = std::to_string(target);
    VAVIVE::evaluateScript("function benchLayout_" + suffix +
                               "(n) { for (var i = 0; i < n; i++) davoCall('davoSetElementLayout', " + id +
                               ", 0, (i % 7) * 40, 390, 40); }\n"
                               "function benchNoopLayout_" +
                               suffix + "(n) { for (var i = 0; i < n; i++) davoCall('benchNoop', " + id +
                               ", 0, (i % 7) * 40, 390, 40); }\n",
                           "bench");
    Page page{VAVIVE::evaluateScript("benchLayout_" + suffix, "bench"),
              VAVIVE::evaluateScript("benchNoopLayout_" + suffix, "bench")};
    for (int i = 0; i < kWarmUpPasses; ++i) {
        VAVIVE::callFunction(page.layoutLoop, {Value(kCallsPerIteration)});
        VAVIVE::callFunction(page.noopLoop, {Value(kCallsPerIteration)});
    }
    return page;
}

const Page& page(int siblings) {
    static const Page fifty = makePage(50);
    static const Page fiveHundred = makePage(500);
    return siblings == 50 ? fifty : fiveHundred;
}

double secondsOf(const ScriptValue& loop) {
    auto start = std::chrono::steady_clock::now();
    VAVIVE::callFunction(loop, {Value(kCallsPerIteration)});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two loops take turns inside every iteration, so machine load weighs on both alike.
void BM_ElementLayoutVsNoopCommand(benchmark::State& state) {
    const Page& measured = page(static_cast<int>(state.range(0)));
    double layout = 0, noop = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double layoutRound = secondsOf(measured.layoutLoop);
        double noopRound = secondsOf(measured.noopLoop);
        rounds.add(layoutRound, noopRound);
        layout += layoutRound;
        noop += noopRound;
    }
    double calls = static_cast<double>(state.iterations()) * kCallsPerIteration;
    state.counters["layout_ns"] = layout * 1e9 / calls;
    state.counters["noop_ns"] = noop * 1e9 / calls;
    // The content is recomputed from every sibling's frame on each layout, without caching (pages
    // hold tens of elements), so the bound grows with them (under load the plain command slows
    // more than the layout, so a loaded machine reads lower).
    rounds.report(state, state.range(0) <= 50 ? BenchGates::elementLayout50 : BenchGates::elementLayout500);
}
}  // namespace

BENCHMARK(BM_ElementLayoutVsNoopCommand)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
