// Typing into the free-text row of a list: every keystroke updates the required marker,
// reports the text to a script function and fits the text view to see whether the row must
// grow. Against the same keystrokes into a bare placeholder text view whose delegate only lets
// it take the focus, in one run; the ratio is the row's cost over the bare view's.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/lists/GenericMultilineInputFieldViewCell.h"
#include "app/runtime/ScriptContext.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "bench/BenchRuntime.h"
#include "bench/BenchTyping.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITextViewDelegate.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr int kKeystrokes = 10000;
constexpr std::size_t kStartLength = 2000;

// The placeholder text view takes the focus only when its delegate agrees; this one does no more.
class AllowEditing : public UITextViewDelegate {
public:
    std::optional<bool> textViewShouldBeginEditing(UITextView&) override { return true; }
};

class OneRow : public UITableViewDataSource {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return 1; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return 1; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        return table.dequeueReusableCellWithIdentifier("multi", indexPath);
    }
};

void BM_MultilineRowTyping(benchmark::State& state) {
    ScriptContext* context = BenchRuntime::shared().context();
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
    window->makeKeyAndVisible();
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 390, 844));
    table->setRowHeight(UITableViewAutomaticDimension);
    auto source = std::make_shared<OneRow>();
    table->setDataSource(source);
    table->registerNib(UINib::nibWithNibName("GenericMultilineInputFieldViewCell"), "multi");
    window->addSubview(table);
    table->reloadData();
    auto cell = std::dynamic_pointer_cast<GenericMultilineInputFieldViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 0}));
    if (!cell) {
        state.SkipWithError("no row cell");
        return;
    }
    const std::string startText(kStartLength, 'a');
    cell->textView()->setText(startText);
    cell->setReadonly(false);
    cell->setIsRequired(true);
    cell->setOnTextChangedCallback(
        context->evaluate("(function (text) { benchTextLength = text.length; })", "bench"));
    table->beginUpdates();
    table->endUpdates();
    RunLoop::main().runUntilIdle();
    double rowHeight = table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height();

    auto bare = std::make_shared<UITextViewEnhanced>(cell->textView()->frame());
    bare->setText(startText);
    auto allowEditing = std::make_shared<AllowEditing>();
    bare->setDelegate(allowEditing);
    window->addSubview(bare);

    double row = 0, reference = 0;
    for (auto _ : state) {
        double rowTime = benchTypeInto(cell->textView(), kKeystrokes);
        double bareTime = benchTypeInto(bare, kKeystrokes);
        if (rowTime < 0 || bareTime < 0) {
            state.SkipWithError("a keystroke did not arrive");
            break;
        }
        row += rowTime;
        reference += bareTime;
    }
    if (cell->textView()->text().size() != kStartLength ||
        table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height() != rowHeight)
        state.SkipWithError("the row's text or height changed");
    auto iterations = static_cast<double>(state.iterations());
    state.counters["row_ms"] = row / iterations;
    state.counters["bare_ms"] = reference / iterations;
    state.counters["ratio"] = row / reference;
    window->setHidden(true);
}
}  // namespace

BENCHMARK(BM_MultilineRowTyping)->Unit(benchmark::kMillisecond)->Iterations(3);
