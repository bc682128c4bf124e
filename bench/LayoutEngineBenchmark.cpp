// The layout engine on a column of rows, each with four constraints (leading, trailing, top to
// the previous row's bottom, height): against placing the same views by their frames, 4,000
// rows against 400 (in processor time, the fastest run of each beside it), and one row's height
// changed against the first solve.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchGates.h"
#include "bench/PairedRounds.h"
#include "bench/ProcessorTime.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIView.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kRowHeight = 44;

struct Column {
    std::shared_ptr<UIView> root;
    std::vector<std::shared_ptr<UIView>> rows;
    std::vector<std::shared_ptr<NSLayoutConstraint>> heights;
};

Column makeColumn(int count) {
    Column column;
    column.root = std::make_shared<UIView>(CGRect(0, 0, 390, count * kRowHeight));
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    std::shared_ptr<UIView> previous;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<UIView>();
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        column.root->addSubview(row);
        auto height = row->heightAnchor().constraintEqualToConstant(kRowHeight);
        constraints.push_back(row->leadingAnchor().constraintEqualToAnchor(column.root->leadingAnchor()));
        constraints.push_back(row->trailingAnchor().constraintEqualToAnchor(column.root->trailingAnchor()));
        constraints.push_back(previous ? row->topAnchor().constraintEqualToAnchor(previous->bottomAnchor())
                                       : row->topAnchor().constraintEqualToAnchor(column.root->topAnchor()));
        constraints.push_back(height);
        column.heights.push_back(height);
        column.rows.push_back(row);
        previous = row;
    }
    NSLayoutConstraint::activateConstraints(constraints);
    return column;
}

struct Spent {
    double seconds = 0;    // on the wall clock
    double processor = 0;  // this thread's processor time
};

// Building the column and its first solve; -1 seconds when its last row is out of place.
Spent solveColumnSpent(int count, Column* kept = nullptr) {
    auto start = Clock::now();
    double ranBefore = ProcessorTime::ofThisThread();
    Column column = makeColumn(count);
    column.root->layoutIfNeeded();
    Spent spent{std::chrono::duration<double>(Clock::now() - start).count(),
                ProcessorTime::ofThisThread() - ranBefore};
    if (column.rows.back()->frame().minY() != (count - 1) * kRowHeight) return {-1, -1};
    if (kept) *kept = std::move(column);
    return spent;
}

double solveColumn(int count, Column* kept = nullptr) {
    return solveColumnSpent(count, kept).seconds;
}

double placeByFrames(int count) {
    auto start = Clock::now();
    auto root = std::make_shared<UIView>(CGRect(0, 0, 390, count * kRowHeight));
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<UIView>();
        root->addSubview(row);
        row->setFrame(CGRect(0, i * kRowHeight, 390, kRowHeight));
    }
    root->layoutIfNeeded();
    benchmark::DoNotOptimize(root);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void finish(benchmark::State& state, double measured, double reference, const PairedRounds& rounds,
            BenchGates::Gate gate, const char* measuredName, const char* referenceName) {
    auto iterations = static_cast<double>(state.iterations());
    state.counters[measuredName] = measured * 1e3 / iterations;
    state.counters[referenceName] = reference * 1e3 / iterations;
    rounds.report(state, gate);
}

void BM_LayoutColumnVsFrames(benchmark::State& state) {
    double solved = 0, placed = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double seconds = solveColumn(400);
        if (seconds < 0) return state.SkipWithError("the column was laid out wrongly");
        double reference = placeByFrames(400);
        rounds.add(seconds, reference);
        solved += seconds;
        placed += reference;
    }
    // What constraints cost over frames.
    finish(state, solved, placed, rounds, BenchGates::layoutColumnVsFrames, "constraints_ms", "frames_ms");
}

// The two sizes take turns, each round one of each, and each also shows its fastest run. The gate
// is their processor time: on a shared machine the larger one, ten times as long, is the likelier
// to wait for a core, which its wall clock counts (its ratio stays beside the gate as a figure).
// Three first rounds, not counted, leave the heap holding the larger column's memory (the first
// two still take a thousand fresh pages from the system), as it does for every round after them. It runs for
// a second whatever the minimum time asked, so that enough rounds fall between others' bursts.
void BM_LayoutColumn4000Vs400(benchmark::State& state) {
    double large = 1e9, small = 1e9;
    PairedRounds rounds, wallRounds;
    for (int round = 0; round < 3; ++round) {
        if (solveColumn(4000) < 0 || solveColumn(400) < 0)
            return state.SkipWithError("the column was laid out wrongly");
    }
    for (auto _ : state) {
        Spent measured = solveColumnSpent(4000);
        Spent reference = solveColumnSpent(400);
        if (measured.seconds < 0 || reference.seconds < 0)
            return state.SkipWithError("the column was laid out wrongly");
        rounds.add(measured.processor, reference.processor);
        wallRounds.add(measured.seconds, reference.seconds);
        large = std::min(large, measured.seconds);
        small = std::min(small, reference.seconds);
    }
    state.counters["rows4000_best_ms"] = large * 1e3;
    state.counters["rows400_best_ms"] = small * 1e3;
    rounds.report(state, BenchGates::layoutColumn4000Vs400);
    wallRounds.reportFigure(state, "wall_");
}

void BM_LayoutOneHeightChangedVsFirstSolve(benchmark::State& state) {
    double changed = 0, first = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        Column column;
        double seconds = solveColumn(400, &column);
        if (seconds < 0) return state.SkipWithError("the column was laid out wrongly");
        first += seconds;
        // A row in the middle: the half below it moves.
        auto start = Clock::now();
        column.heights[200]->setConstant(60);
        column.root->layoutIfNeeded();
        double relayout = std::chrono::duration<double>(Clock::now() - start).count();
        if (column.rows.back()->frame().minY() != 399 * kRowHeight + 16)
            return state.SkipWithError("the change did not move the rows below");
        rounds.add(relayout, seconds);
        changed += relayout;
    }
    finish(state, changed, first, rounds, BenchGates::layoutOneHeightChanged, "relayout_ms",
           "first_solve_ms");
}
}  // namespace

BENCHMARK(BM_LayoutColumnVsFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutColumn4000Vs400)->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutOneHeightChangedVsFirstSolve)->Unit(benchmark::kMillisecond);
