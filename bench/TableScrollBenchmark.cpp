// A table element of 10,000 rows scrolled from top to bottom, every newly shown row asking the
// scripts for its type, whether it is selectable and to load it (besides counts and heights),
// against the same number of davoCall round trips of a command that does nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/elements/DAVOElementManager.h"
#include "app/elements/DAVOTable.h"
#include "app/runtime/VAVIVE.h"
#include "bench/BenchRuntime.h"
#include "platform/uikit/UITableView.h"

namespace {
constexpr int kRows = 10000;
constexpr double kRowHeight = 44;
constexpr double kPageHeight = 800;

// The element is held for as long as the table is measured. The two script functions are kept as
// values, so that a timed call does not evaluate source text again.
struct Table {
    std::shared_ptr<DAVOTable> element;
    ScriptValue loadCount;
    ScriptValue noopLoop;
};

// Built on the first call and reused, since the library may run the benchmark function several
// times to settle its iteration count. The building stays outside the timed spans.
const Table& table() {
    static const Table made = [] {
        BenchRuntime::shared();
        auto element = std::dynamic_pointer_cast<DAVOTable>(
            DAVOElementManager::instance().createElement("table", std::nullopt));
        element->setLayoutWithX(0, 0, 390, kPageHeight);
        std::string id = std::to_string(element->elementID());
        // Numbers are pasted into the script as text: the height becomes 44.000000, which the
        // script reads as 44. The counter is a global, so the load callback and the function that
        // reads it share it.
        VAVIVE::evaluateScript(
            "var benchLoads = 0;\n"
            "davoCall('davoTableCreateElementInRowType', " +
                id +
                ", 'item', 'label');\n"
                "davoCall('davoTableSetRowCountCallback', " +
                id + ", function () { return " + std::to_string(kRows) +
                "; });\n"
                "davoCall('davoTableSetRowTypeCallback', " +
                id +
                ", function () { return 'item'; });\n"
                "davoCall('davoTableSetRowIsSelectableCallback', " +
                id +
                ", function () { return false; });\n"
                "davoCall('davoTableSetRowHeightCallback', " +
                id + ", function () { return " + std::to_string(kRowHeight) +
                "; });\n"
                "davoCall('davoTableSetLoadRowCallback', " +
                id +
                ", function () { benchLoads++; });\n"
                "function benchTableNoop(n) { for (var i = 0; i < n; i++) davoCall('benchNoop', 1, 'x'); }\n",
            "bench");
        return Table{element, VAVIVE::evaluateScript("(function () { return benchLoads; })", "bench"),
                     VAVIVE::evaluateScript("benchTableNoop", "bench")};
    }();
    return made;
}

// The running total since the table was made. It is not set back between passes, so callers take
// the difference of two readings.
int loads(const Table& measured) {
    return static_cast<int>(VAVIVE::doubleWithJSValue(VAVIVE::callFunction(measured.loadCount)));
}

// Reloads at the top and scrolls a screen at a time to the bottom; the rows shown on the way.
double secondsToScroll(const Table& measured, int& shownRows) {
    auto tableView = measured.element->tableView();
    // Read before the clock starts, as the second reading comes after it stops, so that neither
    // call into the scripts is timed.
    int before = loads(measured);
    auto start = std::chrono::steady_clock::now();
    // The pass before this one ended at the bottom.
    tableView->setContentOffset({0, 0});
    tableView->reloadData();
    // The largest offset that still fills the page: 10000 * 44 - 800 = 439200.
    double bottom = kRows * kRowHeight - kPageHeight;
    // Each step is half a page, 400 points or about nine rows, so successive positions overlap and
    // no row is jumped over. The loop stops at 438800, and the call after it lands exactly on the
    // bottom.
    for (double y = 0; y < bottom; y += kPageHeight / 2) tableView->setContentOffset({0, y});
    tableView->setContentOffset({0, bottom});
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Counts calls of the load callback, not distinct rows: a row loaded twice in a pass adds two.
    shownRows = loads(measured) - before;
    return seconds;
}

double secondsOfNoops(const Table& measured, int calls) {
    auto start = std::chrono::steady_clock::now();
    // One call enters the scripts and the loop there makes all the round trips, so the cost of
    // this outer call is spread over them.
    VAVIVE::callFunction(measured.noopLoop, {Value(calls)});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TableScrollVsNoopCommand(benchmark::State& state) {
    const Table& measured = table();
    double scroll = 0, noop = 0;
    double rows = 0;
    for (auto _ : state) {
        int shown = 0;
        scroll += secondsToScroll(measured, shown);
        // Must follow the scroll, which sets how many rows were shown and so how many commands to
        // run.
        noop += secondsOfNoops(measured, shown);
        rows += shown;
    }
    // Divided by rows, not iterations: 0.2 s over 10000 rows is 20 us a row. Both sides have the
    // same count, so the ratio needs no division by it.
    state.counters["row_us"] = scroll * 1e6 / rows;
    state.counters["noop_us"] = noop * 1e6 / rows;
    state.counters["ratio"] = scroll / noop;
}
}  // namespace

BENCHMARK(BM_TableScrollVsNoopCommand)->Unit(benchmark::kMillisecond);
