// A list of 100 inbox tasks sent to the Inbox page through the page bridge (every card rebuilt,
// constrained and laid out), per task, against hashing the same task dictionaries alone; then
// the identical list sent again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/inbox/InboxTaskViewController.h"
#include "app/inbox/InboxViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "bench/BenchRuntime.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"

namespace {
constexpr int kTasks = 100;

// The cards' own controls are not what is measured: the task kind adds none.
class BenchWelcomeTask : public InboxTaskViewController {
public:
    void setUpBottomView() override {}
};

Value makeTasks(int round) {
    Value::Array tasks;
    for (int i = 0; i < kTasks; ++i) {
        tasks.emplace_back(Value::Dictionary{
            {"taskID", Value("task-" + std::to_string(i))},
            {"title", Value("Welcome to your inbox")},
            {"message", Value("Forward receipts to receipts@example.com, round " + std::to_string(round))},
            {"isDismissible", Value(i % 2 == 0)},
            {"bulletPoints", Value(Value::Array{Value("Scan"), Value("Submit")})},
            {"data", Value(Value::Dictionary{{"type", Value("Welcome")}, {"step", Value(i)}})},
        });
    }
    return Value(std::move(tasks));
}

std::string bridgeScript(std::uint64_t page, const Value& tasks) {
    Value parcel(Value::Dictionary{
        {"updateTasks", Value(Value::Dictionary{{"tasks", tasks}})},
        {"_commandHeader", Value(Value::Dictionary{{"viewHostID", Value(static_cast<double>(page))}})},
    });
    return "davoCall('davoControllerToViewControllerBridge', " + Value(parcel.toJSON()).toJSON() + ")";
}

void BM_InboxUpdateTasksVsHashing(benchmark::State& state) {
    BenchRuntime::shared();
    ClassRegistry::shared().registerClass("WelcomeInboxTaskViewController",
                                          [] { return std::make_shared<BenchWelcomeTask>(); });
    auto page = std::make_shared<InboxViewController>();
    page->loadViewIfNeeded();
    std::uint64_t id = ViewManager::sharedInstance().addView(page);

    double update = 0, again = 0, hashing = 0;
    int round = 0;
    for (auto _ : state) {
        Value tasks = makeTasks(++round);
        std::string script = bridgeScript(id, tasks);
        auto start = std::chrono::steady_clock::now();
        VAVIVE::evaluateScript(script, "bench");
        auto updated = std::chrono::steady_clock::now();
        VAVIVE::evaluateScript(script, "bench");
        auto sentAgain = std::chrono::steady_clock::now();
        std::int64_t sum = 0;
        for (const Value& task : tasks.asArray()) sum += DAVOUtils::hashValueForDictionary(task);
        auto hashed = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(sum);
        if (page->inboxTaskViewControllers().size() != kTasks) {
            state.SkipWithError("the page did not build a card per task");
            break;
        }
        update += std::chrono::duration<double>(updated - start).count();
        again += std::chrono::duration<double>(sentAgain - updated).count();
        hashing += std::chrono::duration<double>(hashed - sentAgain).count();
        // The cards' drawing and the layout pass the update asked for, untimed, as the app's
        // loop runs them between two bridge calls: left queued, they pile up round after round
        // and outlive the page, each holding its gone view's memory for the benchmarks after.
        RunLoop::main().runUntilIdle();
    }
    ViewManager::sharedInstance().removeViewWithId(id);
    page.reset();
    RunLoop::main().runUntilIdle();
    ClassRegistry::shared().unregisterClass("WelcomeInboxTaskViewController");
    if (state.error_occurred()) return;
    double perTask = 1e6 / (static_cast<double>(state.iterations()) * kTasks);
    state.counters["update_us_per_task"] = update * perTask;
    state.counters["same_list_again_us_per_task"] = again * perTask;
    state.counters["hash_us_per_task"] = hashing * perTask;
    state.counters["update_over_hash"] = update / hashing;
}
}  // namespace

BENCHMARK(BM_InboxUpdateTasksVsHashing)->Unit(benchmark::kMillisecond);
