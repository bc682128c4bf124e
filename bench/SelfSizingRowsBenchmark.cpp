// 1,000 rows of the generic kinds (label, toggle, selector and input field cells from their
// nibs) filled and laid out in a table tall enough to show them all: rows of automatic height,
// each measured by fitting its content view at the table's width, against the same rows at
// fixed heights.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/GenericInputFieldViewCell.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericSelectorViewCell.h"
#include "app/lists/GenericToggleViewCell.h"
#include "bench/BenchGates.h"
#include "bench/PairedRounds.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIWindow.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::size_t kRows = 1000;
// Used twice: as the table's estimated row height, and to size the window that must hold all the
// rows.
constexpr double kEstimate = 60;
// Each name serves both as the nib's name and as the reuse identifier. The data source picks one
// by row % 4, so that divisor must change along with this list.
const char* const kKinds[] = {"GenericLabelViewCell", "GenericToggleViewCell", "GenericSelectorViewCell",
                              "GenericInputFieldViewCell"};

// Data source and delegate of the table in one object. Both sides of the comparison use it with
// the same cells and texts; only `heights` tells them apart.
class GenericRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return 1; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return kRows; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        // Row 5 takes kind 5 % 4 = 1, a toggle; over 1,000 rows each kind comes 250 times.
        auto cell = table.dequeueReusableCellWithIdentifier(kKinds[indexPath.row % 4], indexPath);
        std::string title = "Row " + std::to_string(indexPath.row);
        // The table hands back the base cell type, so the casts find which kind it is and which
        // fields it has to fill.
        if (auto label = std::dynamic_pointer_cast<GenericLabelViewCell>(cell)) {
            label->titleLabel()->setText(title);
            label->contentLabel()->setText("A value that is long enough to wrap onto a second line");
        } else if (auto toggle = std::dynamic_pointer_cast<GenericToggleViewCell>(cell)) {
            toggle->titleLabel()->setText(title);
        } else if (auto selector = std::dynamic_pointer_cast<GenericSelectorViewCell>(cell)) {
            selector->titleLabel()->setText(title);
            selector->contentLabel()->setText("Chosen");
        } else if (auto input = std::dynamic_pointer_cast<GenericInputFieldViewCell>(cell)) {
            input->titleLabel()->setText(title);
            input->textField()->setText("Typed");
        }
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override {
        // When heights are given there must be one for each row, since the row number indexes them
        // directly.
        return heights.empty() ? UITableViewAutomaticDimension : heights[indexPath.row];
    }

    std::vector<double> heights;  // none: automatic
};

// Seconds for filling and laying out every row, at the heights given (none: automatic); the
// rows' heights as laid out through `laidOut`.
double fillAndLayOut(const std::vector<double>& heights, std::vector<double>* laidOut) {
    // Window, table and rows are new at each call, so no cells or heights carry over from the side
    // measured before. The window is 1000 * 60 * 4 = 240,000 points tall, which leaves room for
    // rows of 240 points on average, four times the estimate.
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, kRows * kEstimate * 4));
    auto rows = std::make_shared<GenericRows>();
    rows->heights = heights;
    auto table = std::make_shared<UITableView>(window->bounds());
    // As the list pages set it: rows the delegate gives no height to size themselves.
    table->setRowHeight(UITableViewAutomaticDimension);
    table->setEstimatedRowHeight(kEstimate);
    for (const char* kind : kKinds) table->registerNib(UINib::nibWithNibName(kind), kind);
    table->setDataSource(rows);
    table->setDelegate(rows);
    // Building the table and registering the nibs stay outside the measured time.
    auto start = Clock::now();
    window->addSubview(table);
    table->reloadData();
    // Forces the layout to happen now; the clock is read right after it, so the time includes the
    // layout.
    window->layoutIfNeeded();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    laidOut->clear();
    for (std::size_t row = 0; row < kRows; ++row) {
        auto cell = table->cellForRowAtIndexPath({0, row});
        // A row without a cell is entered as -1, which keeps the list at one entry per row and
        // lets the caller find the gap.
        laidOut->push_back(cell ? cell->frame().height() : -1);
    }
    return seconds;
}

// Each round lays the rows out twice: first at automatic height, then at the heights the first
// layout produced. The order matters, as the second call takes the first one's result as its
// input, and both sides end up with the same geometry.
void BM_SelfSizingRowsVsFixedHeights(benchmark::State& state) {
    double automatic = 0, fixed = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        std::vector<double> measured, given;
        double automaticRound = fillAndLayOut({}, &measured);
        double fixedRound = fillAndLayOut(measured, &given);
        // Both tests are needed. If row 700 had no cell in either layout, both lists would hold -1
        // there and compare equal; only the search for -1 catches that. A round is added to the
        // figures only once it has passed.
        if (given != measured || std::find(measured.begin(), measured.end(), -1.0) != measured.end())
            return state.SkipWithError("the rows were laid out wrongly");
        rounds.add(automaticRound, fixedRound);
        automatic += automaticRound;
        fixed += fixedRound;
    }
    auto iterations = static_cast<double>(state.iterations());
    // The mean per round, from seconds to milliseconds: rounds adding up to 0.6 s over 3
    // iterations show as 200.
    state.counters["self_sizing_ms"] = automatic * 1e3 / iterations;
    state.counters["fixed_ms"] = fixed * 1e3 / iterations;
    rounds.report(state, BenchGates::selfSizingRows);
}
}  // namespace

BENCHMARK(BM_SelfSizingRowsVsFixedHeights)->Unit(benchmark::kMillisecond)->Iterations(PairedRounds::kFewest);
