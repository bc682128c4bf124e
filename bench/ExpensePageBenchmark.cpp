// A whole expense page arriving from the scripts: "setListItems" of mixed generic rows through
// the page bridge (JSON parse, one row model per row, reload, layout and filling the visible
// window), then one pass of the main loop, beside the parse of the same text into Value alone.
// 1,000 rows should take at most 8.3 ms, and 10,000 rows at most 11 times that.
#include <benchmark/benchmark.h>

#include <string>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/expense/page/ExpenseViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/ScriptContext.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PageRowsPass.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Times filling one live expense page with 1,000 and then 10,000 rows, to show how the cost grows.
// The benchmark puts the page in a key window, defines two script globals, the page's ID and a row
// generator, and passes their names as script text to PageRowsPass::measure through
// timeSetListItems. The globals therefore have to be evaluated before the first pass. Every round
// pairs a small and a large pass on the same screen, and the totals become the reported counters.
PageRowsPass timeSetListItems(ScriptContext* context, int rows) {
    return PageRowsPass::measure(context, "benchExpenseID", "benchExpenseRows(" + std::to_string(rows) + ")");
}

void BM_ExpensePageSetListItems(benchmark::State& state) {
    ScriptContext* context = BenchRuntime::shared().context();
    auto screen =
        std::make_shared<ExpenseViewController>(std::make_shared<ExpenseListViewControllerDelegate>());
    ViewManager::sharedInstance().addView(screen);
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // Work queued by showing the window runs here, so it is not charged to the first pass.
    RunLoop::main().runUntilIdle();
    // The page's ID is spliced in as a number, and both vars sit at the top level so that later
    // evaluations find them. The generator cycles through six row kinds by i % 6: row 7 is a
    // selector, with a violation because 7 % 7 is 0, and row 10 is an amount of '12.50'.
    context->evaluate("var benchExpenseID = " + std::to_string(screen->uniqueID()) + R"(;
var benchExpenseRows = function (n) {
    var kinds = [
        function (i) { return {type: 'generic.label_field', data: {title: 'Merchant', text: 'Cafe ' + i}}; },
        function (i) { return {type: 'generic.selector', data: {title: 'Category', text: 'Meals', hasViolation: i % 7 == 0,
                                                             violationMessage: 'Over limit', isRequired: true}}; },
        function (i) { return {type: 'generic.toggle', data: {title: 'Billable', toggleState: i % 2 == 0, hasViolation: false}}; },
        function (i) { return {type: 'generic.input_field', data: {title: 'Description', text: 'Lunch ' + i, hasViolation: false}}; },
        function (i) { return {type: 'generic.amount.input', data: {title: 'Amount', text: (i * 1.25).toFixed(2),
                                                                 currencySymbol: '$', isEditable: true, decimalPlaces: 2,
                                                                 allowNegativeValues: false}}; },
        function (i) { return {type: 'generic.multiline_input_field', data: {title: 'Notes', text: 'With the team',
                                                                           hasViolation: false, isRequired: false}}; }
    ];
    var rows = [];
    for (var i = 0; i < n; i++) {
        var row = kinds[i % kinds.length](i);
        row.controllerID = 'c' + i; row.isSelectable = false; row.isDeletable = false; row.isReadonly = false;
        rows.push(row);
    }
    return rows;
};)",
                      "bench");
    timeSetListItems(context, 1000);  // warms the cell pools and the engine
    PageRowsPass small, large;
    PairedRounds rounds;
    for (auto _ : state) {
        PageRowsPass a = timeSetListItems(context, 1000);
        // The large pass comes last, so each round leaves 10,000 rows in the table, which the
        // check after the loop relies on.
        PageRowsPass b = timeSetListItems(context, 10000);
        rounds.add(b.page, a.page);
        small.page += a.page;
        small.parse += a.parse;
        large.page += b.page;
        large.parse += b.parse;
    }
    // There is no return here, so a failed run still reaches the clean-up at the end.
    if (screen->tableItems().size() != 10000) state.SkipWithError("the rows did not arrive");
    auto iterations = static_cast<double>(state.iterations());
    // PageRowsPass already counts in milliseconds, so the sums are only divided by the rounds.
    state.counters["rows1000_ms"] = small.page / iterations;
    state.counters["rows1000_budget_ms"] = 8.3;
    state.counters["parse1000_ms"] = small.parse / iterations;
    state.counters["rows10000_ms"] = large.page / iterations;
    state.counters["parse10000_ms"] = large.parse / iterations;
    rounds.report(state, BenchGates::expensePage);
    window->setHidden(true);
    // The shared view manager outlives this function, so the page is taken out again before other
    // benchmarks run.
    ViewManager::sharedInstance().removeView(*screen);
}
}  // namespace

BENCHMARK(BM_ExpensePageSetListItems)->Unit(benchmark::kMillisecond)->Iterations(5);
