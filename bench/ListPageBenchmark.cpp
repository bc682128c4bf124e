// A whole list arriving from the scripts: "setListItems" through the page bridge (JSON parse,
// one row model per row, reload, layout and configuring the visible window), then one pass of
// the main loop. 1,000 rows should take at most 8.3 ms, and 10,000 rows at most 11 times that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/lists/BaseListItem.h"
#include "app/lists/ListViewController.h"
#include "app/lists/ListViewControllerDelegate.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/ScriptContext.h"
#include "app/uikit/ListBaseViewCell.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Measures how long a page takes to show a list sent by the scripts, at 1,000 and at 10,000 rows.
// The benchmark puts a list page in a visible window and gives the script context the page's id
// and a function that makes rows; each timing then sends one list. The delegate wraps a model in a
// row holding its own copy, and fills a cell from the row's title. The steps share script globals,
// so the id and the row function must be defined before the first list is made, and the page must
// be registered before a list is sent to it.
class BenchRow : public BaseListItem {
public:
    explicit BenchRow(Value model) : model_(std::move(model)) {}
    const Value& model() const override { return model_; }

private:
    Value model_;
};

// Rows of 60 points in a plain card cell, configured from the row's title.
class BenchListDelegate : public ListViewControllerDelegate {
public:
    void registerCells(const std::shared_ptr<UITableView>& tableView) override {
        // Nibs are registered by name outside this object, so a later delegate finds the name
        // present and does not register it again.
        if (!UINib::nibExists("BenchRowCell")) {
            UINib::registerNib("BenchRowCell", [](const std::shared_ptr<NSObject>&) -> UINib::Objects {
                auto cell = std::make_shared<ListBaseViewCell>();
                cell->setFrame(CGRect(0, 0, 390, 60));
                return {cell};
            });
        }
        tableView->registerNib(UINib::nibWithNibName("BenchRowCell"), "row");
    }
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override {
        return std::make_shared<BenchRow>(model);
    }
    int sectionSpacing() override { return 0; }
    // Equal to the height of the cell's frame, so the 844-point window has room for about 15 rows
    // (844 / 60 = 14.07) whatever the length of the list.
    int estimatedRowHeight(const std::string&) override { return 60; }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool) override {
        cell->setAccessibilityLabel(item->data().find("title") ? item->data().find("title")->asString() : "");
    }
    int setupControlBanner(const std::shared_ptr<UIView>&, const Value&) override { return 0; }
    int updateControlBanner(const std::shared_ptr<UIView>&, const Value&) override { return 0; }
};

// Milliseconds for one list of that many rows, already made as JSON text by the scripts.
double timeSetListItems(ScriptContext* context, int rows) {
    // Making the text stays off the clock. It is kept in a global so that the timed script can
    // find it by name, and each call overwrites the list before it.
    context->evaluate(
        "var listText = JSON.stringify({_commandHeader: {viewHostID: benchListID}, "
        "setListItems: benchRows(" +
            std::to_string(rows) + ")});",
        "bench");
    auto start = std::chrono::steady_clock::now();
    context->evaluate("davoCall('davoControllerToViewControllerBridge', listText);", "bench");
    // Inside the timed span, so work that the call queued on the main loop is counted, and none of
    // it runs over into the next timing.
    RunLoop::main().runUntilIdle();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_ListPageSetListItems(benchmark::State& state) {
    ScriptContext* context = BenchRuntime::shared().context();
    auto screen = std::make_shared<ListViewController>(std::make_shared<BenchListDelegate>());
    ViewManager::sharedInstance().addView(screen);
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // The window's first appearance is worked off here, so that it does not fall into the first
    // list's time.
    RunLoop::main().runUntilIdle();
    context->evaluate(
        "var benchListID = " + std::to_string(screen->uniqueID()) +
            "; var benchRows = function (n) { var rows = []; for (var i = 0; i < n; i++) "
            "rows.push({type: 'row', controllerID: 'r' + i, isSelectable: true, isDeletable: false, "
            "isReadonly: false, data: {title: 'Row ' + i, amount: i * 1.5, note: 'Lunch with the "
            "team'}}); return rows; };",
        "bench");
    timeSetListItems(context, 1000);  // warms the cell pool and the engine
    double small = 0, large = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        double smallRound = timeSetListItems(context, 1000);
        // The longer list goes last in each round, so the page is left with 10,000 rows, which the
        // check after the loop relies on.
        double largeRound = timeSetListItems(context, 10000);
        rounds.add(largeRound, smallRound);
        small += smallRound;
        large += largeRound;
    }
    // Does not return: the window must still be hidden and the page removed from the shared
    // manager below.
    if (screen->tableItems().size() != 10000) state.SkipWithError("the list did not arrive");
    auto iterations = static_cast<double>(state.iterations());
    state.counters["rows1000_ms"] = small / iterations;
    state.counters["rows1000_budget_ms"] = 8.3;
    state.counters["rows10000_ms"] = large / iterations;
    rounds.report(state, BenchGates::listPage);
    window->setHidden(true);
    ViewManager::sharedInstance().removeView(*screen);
}
}  // namespace

// Five rounds whatever minimum time is asked. The framework's own time per iteration also includes
// making the JSON text, which the counters leave out.
BENCHMARK(BM_ListPageSetListItems)->Unit(benchmark::kMillisecond)->Iterations(5);
