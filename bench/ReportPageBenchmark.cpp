// A whole report arriving from the scripts: "setListItems" of 1,000 rows of the twelve report
// row kinds through the page bridge (JSON parse, one row model per row, reload, layout and
// filling the visible window) and one pass of the main loop, beside the parse of the same text
// into Value alone. The page should take at most 8.3 ms; the ratio is page over parse.
#include <benchmark/benchmark.h>

#include <string>

#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/report/ReportListViewControllerDelegate.h"
#include "app/runtime/ScriptContext.h"
#include "bench/BenchRuntime.h"
#include "bench/PageRowsPass.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Script source that defines benchReportRows(n), which takes the kinds in turn by i % 12. A
// thousand rows make 83 full turns and 4 more rows, so the first four kinds come 84 times and the
// others 83. The history rows share one data object, but each row's outer object is new, so the
// controllerID set on it in the loop stays its own, 'c0' to 'c999'. An expense row stands at 2,
// 14, 26 and so on; the first whose index divides by 5, and so shows a violation, is row 50.
constexpr const char* kReportRows = R"(
var benchReportRows = function (n) {
    var history = {shortCreated: 'Jan 2', createdFormatted: 'January 2', avatar: '', isGrouped: false,
                   isChat: false, person: [{type: 'TEXT', text: 'Ann'}],
                   message: [{type: 'TEXT', text: 'Approved '}, {type: 'LINK', text: 'the report', href: 'h'}]};
    var kinds = [
        function (i) { return {type: 'report_header', data: {status: 'on hold', submitterDisplayName: 'Ada ' + i,
                                                             submitterAvatar: ''}}; },
        function (i) { return {type: 'report_title', data: {title: 'Report name', text: 'Trip ' + i,
                                                            defaultTitleEnforced: false}}; },
        function (i) { return {type: 'reportedExpense', data: {merchant: 'Cafe ' + i, amount: '$5.00', created: 'Jan 2',
                                                               expenseType: 'cash', isCapturelyRunning: false,
                                                               hasCapturelyFailed: false, isUploading: false,
                                                               shouldShowViolation: i % 5 == 0, isLastExpense: false,
                                                               isPendingExpense: false}}; },
        function (i) { return {type: 'report_total', data: {total: '$' + i, isReportTotalAccurate: true,
                                                            taxTotal: '$1', taxName: 'VAT'}}; },
        function (i) { return {type: 'generic_placeholder', data: {title: 'No expenses', subtitle: 'Add one'}}; },
        function (i) { return {type: 'report_loading', data: {title: 'Loading'}}; },
        function (i) { return {type: 'report_next_steps', data: {nextStepsTitle: 'Next steps',
                                                                 nextSteps: [{text: 'Submit '}, {text: 'it', type: 'bold'}]}}; },
        function (i) { return {type: 'report_field_violation', data: {nextStepsTitle: 'Fix',
                                                                      nextSteps: [{text: 'Missing tag'}]}}; },
        function (i) { return {type: 'report_comment_entry', data: {commentText: '', avatar: ''}}; },
        function (i) { return {type: 'report_history', data: history}; },
        function (i) { return {type: 'report_history_comment', data: {shortCreated: 'Jan 2', createdFormatted: 'January 2',
                                                                       avatar: '', isGrouped: false, isChat: i % 2 == 0,
                                                                       person: [{type: 'TEXT', text: 'Bo'}],
                                                                       message: [{html: 'Looks <b>good</b> ' + i}]}}; },
        function (i) { return {type: 'report_unread_indicator', data: {}}; }
    ];
    var rows = [];
    for (var i = 0; i < n; i++) {
        var row = kinds[i % kinds.length](i);
        row.controllerID = 'c' + i; row.isSelectable = false; row.isDeletable = false; row.isReadonly = false;
        rows.push(row);
    }
    return rows;
};
)";

// One pass over the page. Both arguments are script text rather than values: they name globals of
// the context, so benchReportID and benchReportRows must have been evaluated there before the
// first call.
PageRowsPass timeReport(ScriptContext* context) {
    return PageRowsPass::measure(context, "benchReportID", "benchReportRows(1000)");
}

// Puts a report page on screen, hands its ID and the row builder to the scripts, runs one pass
// untimed and then sums the timed ones. The page stays the same throughout, so each timed pass
// replaces a list of the same 1,000 rows instead of filling an empty page.
void BM_ReportPageSetListItems(benchmark::State& state) {
    ScriptContext* context = BenchRuntime::shared().context();
    auto screen = std::make_shared<ListViewController>(std::make_shared<ReportListViewControllerDelegate>());
    ViewManager::sharedInstance().addView(screen);
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // Work that showing the window has queued on the main loop is run here, so that it does not
    // fall into a measured pass.
    RunLoop::main().runUntilIdle();
    // The ID goes into the script as a number literal: a screen with ID 7 gives "var benchReportID
    // = 7;".
    context->evaluate("var benchReportID = " + std::to_string(screen->uniqueID()) + ";", "bench");
    context->evaluate(kReportRows, "bench");
    timeReport(context);  // warms the cell pools and the engine
    // Sums over the timed passes only; the result of the warming pass above is dropped.
    PageRowsPass total;
    for (auto _ : state) {
        PageRowsPass pass = timeReport(context);
        total.page += pass.page;
        total.parse += pass.parse;
    }
    // Checked once, on the list the last pass left behind. There is no return here: a failed check
    // marks the run as skipped, and the window and the view are still taken down below.
    if (screen->tableItems().size() != 1000) state.SkipWithError("the rows did not arrive");
    auto iterations = static_cast<double>(state.iterations());
    state.counters["rows1000_ms"] = total.page / iterations;
    // A fixed figure printed beside the measured one for comparison; going over it does not fail
    // the run.
    state.counters["rows1000_budget_ms"] = 8.3;
    state.counters["parse1000_ms"] = total.parse / iterations;
    // The ratio of the sums, not the mean of each pass's ratio, so a long pass weighs more. Passes
    // of 8 over 2 and 6 over 1 give 14 / 3, about 4.7, where the mean of their ratios would be 5.
    state.counters["ratio"] = total.page / total.parse;
    // The view manager is shared by the whole process, so the page is taken out again; otherwise
    // it would stay registered while later benchmarks run.
    window->setHidden(true);
    ViewManager::sharedInstance().removeView(*screen);
}
}  // namespace

BENCHMARK(BM_ReportPageSetListItems)->Unit(benchmark::kMillisecond)->Iterations(5);
