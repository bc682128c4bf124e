// Rebuilding the attendee row's chips for 1,000 attendees: every attendee gets a chip and its
// avatar load, then all but the few that fit in two rows are folded away, each by a search of
// all chips by its name. Against adding the same 1,000 chips with their avatars to the same
// container without the fold, in one run; the ratio is the rebuild's cost over the plain adds'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/expense/rows/ExpenseControllerAttendeeTrackingViewCell.h"
#include "bench/BenchRuntime.h"
#include "platform/components/tagchips/TagChipView.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UITableView.h"

namespace {
constexpr int kAttendees = 1000;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_AttendeeChipsRebuild(benchmark::State& state) {
    auto table = std::make_shared<UITableView>();
    table->registerNib(UINib::nibWithNibName("ExpenseControllerAttendeeTrackingViewCell"), "attendee");
    auto cell = std::dynamic_pointer_cast<ExpenseControllerAttendeeTrackingViewCell>(
        table->dequeueReusableCellWithIdentifier("attendee", NSIndexPath{}));
    if (!cell) {
        state.SkipWithError("no attendee cell");
        return;
    }
    // Local avatar paths that hold no picture: each load is started and answered at once, and
    // nothing waits for a download between runs. They lie in the app's caches, as the app's
    // own do: a path outside its containers is refused with an alert logged, thousands a run.
    BenchRuntime::shared();
    const std::string avatars = AppContainer::cachesDirectory() + "/avatar-";
    Value::Array attendees;
    for (int i = 0; i < kAttendees; ++i) {
        std::string name = "Attendee " + std::to_string(i);
        attendees.push_back(
            Value(Value::Dictionary{{"name", name}, {"avatarURL", avatars + std::to_string(i) + ".png"}}));
    }
    cell->setAttendees(attendees);
    auto chips = cell->tagContainerView();
    auto avatar = UIImage::imageNamed("avatar_default");

    double rebuild = 0, plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        cell->rebuildPills();
        rebuild += millisecondsSince(start);
        if (chips->chips().size() >= static_cast<std::size_t>(kAttendees)) {
            state.SkipWithError("the chips were not folded");
            break;
        }

        start = std::chrono::steady_clock::now();
        chips->removeAllChips();
        for (const Value& attendee : attendees) chips->addChip(attendee.find("name")->asString(), avatar);
        plain += millisecondsSince(start);
    }
    // The drawing and layout pass the chips asked for run before the row goes, so that none
    // is left queued for the benchmarks after.
    RunLoop::main().runUntilIdle();
    auto iterations = static_cast<double>(state.iterations());
    state.counters["rebuild_ms"] = rebuild / iterations;
    state.counters["plain_ms"] = plain / iterations;
    state.counters["ratio"] = rebuild / plain;
}
}  // namespace

BENCHMARK(BM_AttendeeChipsRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);
