/*
 * Drives the background task module through its whole path: a script bundle defines named tasks,
 * the shared scheduler launches a permitted identifier, and the module answers with events, log
 * lines and a completed task. The fixture writes a bundle, starts a host on it and turns the main
 * run loop until an expected record shows up, because results arrive asynchronously. Scheduler,
 * handler table, bundle info, probe log and app log are shared by the whole process, so the
 * fixture resets them or notes a mark around each test. Tests set the permitted identifiers before
 * calling `setup()`, and define tasks after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/RNBackgroundTaskManager.h"
#include "app/hybrid/backgroundtasks/ReactNativeBackgroundTask.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/backgroundtasks/BGTask.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSDate.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/JSRuntime.h"
#include "platform/jshost/RCTHost.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/ProbeLog.h"

namespace {
// Info key of the bundle that holds the permitted identifiers. The tests put an array, an empty
// array, a plain string or nothing under it to reach the different branches.
constexpr const char* kPermitted = "BGTaskSchedulerPermittedIdentifiers";

// The bundle's helpers: define(name, executor, tag) records "<tag> ok <result>" or
// "<tag> <code> <message> <userInfo>"; every run's event is recorded as "ran <taskName>".
constexpr const char* kPrelude =
    R"(var B = NativeModules.ReactNativeBackgroundTask, P = NativeModules.ProbeModule;
B.addListener("onBackgroundTaskExecution", function (e) { P.record("ran " + e.taskName); });
function define(name, executor, tag) {
  B.defineTask(name, executor).then(function (v) { P.record(tag + " ok " + v); },
    function (e) { P.record(tag + " " + e.code + " " + e.message + " " + JSON.stringify(e.userInfo || null)); });
}
function executor(tag) { return function () { P.record("executor " + tag); }; }
)";

// A task that the system takes back as soon as the run can hear of it.
class ExpiringTask : public BGTask {
public:
    using BGTask::BGTask;
    // Hands a copy to the base class first, then calls the handler inside this very call. The
    // expiration therefore strikes in the middle of the run, before the code that set the handler
    // can go on.
    void setExpirationHandler(std::function<void()> handler) override {
        BGTask::setExpirationHandler(handler);
        handler();
    }
};

// A task whose system picked up the expiration handler while the run went on and calls it late.
class LateExpiringTask : public BGTask {
public:
    using BGTask::BGTask;
    // The copy is taken before the argument is moved into the base class; in the other order
    // `kept` would receive a moved-from function.
    void setExpirationHandler(std::function<void()> handler) override {
        kept = handler;
        BGTask::setExpirationHandler(std::move(handler));
    }
    // Outlives whatever the base class does with its own copy. The handler holds the task and the
    // task holds this member, so the two keep each other alive until the test clears it.
    std::function<void()> kept;
};
}  // namespace

class ReactNativeBackgroundTaskTest : public AppHomeFixture {
protected:
    void SetUp() override {
        // The base fixture goes first here and last in `TearDown`, so that the app home exists for
        // as long as anything of this class uses it.
        AppHomeFixture::SetUp();
        ProbeLog::reset();
        // The app log is not emptied between tests. Remembering its length lets `logged` ignore
        // lines written by earlier ones.
        logStart = DAVOLogManager::logs().size();
        scheduler().reset();
        RNBackgroundTaskManager::shared().removeAllHandlers();
    }
    void TearDown() override {
        // The host goes before the shared state is cleared, and the run loop is drained in
        // between, so work still queued by the app does not run against handlers and a scheduler
        // already reset for the next test.
        host.reset();
        RunLoop::main().runUntilIdle();
        RNBackgroundTaskManager::shared().removeAllHandlers();
        scheduler().reset();
        // A null value takes the list away again. The first test depends on this, since it calls
        // `setup()` while no identifiers are present.
        NSBundle::mainBundle().setInfoValue(kPermitted, Value());
        AppHomeFixture::TearDown();
    }
    static BGTaskScheduler& scheduler() { return BGTaskScheduler::sharedScheduler(); }

    // Runs the bundle and waits for the record `done`.
    void run(const std::string& script, const std::string& done) {
        // The prelude comes before the script, so its helpers are defined when the script runs.
        // The fatal assertion below leaves only this helper: the calling test carries on after a
        // timeout.
        writeResource("main.jsbundle", kPrelude + script);
        host = RCTHost::start(bundle + "/main.jsbundle");
        ASSERT_TRUE(waitFor(done)) << ::testing::PrintToString(ProbeLog::lines());
    }
    static bool waitFor(const std::string& record) {
        // Turns the main run loop while waiting, since a blocking wait would hold up work queued
        // there. The result is false if the record has not come within the limit of 10.
        return RunLoop::main().runUntil([&] { return ProbeLog::has(record); }, 10);
    }
    // Needs a host, so `run` must come first. The cast gives null if the registered module has
    // another type.
    std::shared_ptr<ReactNativeBackgroundTask> module() const {
        return std::dynamic_pointer_cast<ReactNativeBackgroundTask>(
            host->moduleForName("ReactNativeBackgroundTask"));
    }
    std::vector<std::string> definedNames() const {
        std::vector<std::string> names;
        for (const auto& [name, executor] : module()->taskExecutors()) names.push_back(name);
        return names;
    }
    // The system runs the identifier's task; waits until it has completed.
    static std::shared_ptr<BGTask> launch(const std::string& identifier) {
        // The scheduler can answer with null, and the wait may end at its limit without a
        // completion. Callers therefore check both the pointer and `isCompleted()`.
        auto task = scheduler().launchTask(identifier);
        if (task) RunLoop::main().runUntil([&] { return task->isCompleted(); }, 10);
        return task;
    }
    static std::vector<std::string> pendingIdentifiers() {
        std::vector<std::string> identifiers;
        for (const auto& pending : scheduler().pendingTaskRequests())
            identifiers.push_back(pending.identifier());
        return identifiers;
    }
    // The module's lines in the app's log since the mark, without their times.
    std::vector<std::string> moduleLines(std::size_t mark) const {
        std::vector<std::string> lines;
        auto logs = DAVOLogManager::logs();
        for (std::size_t i = mark; i < logs.size(); ++i) {
            // Picks out lines of this level and tag. Skipping 7 characters drops "[info] " and
            // whatever stands before it, but keeps the tag: "<time> [info]
            // [ReactNativeBackgroundTask] Defining task: sync" becomes
            // "[ReactNativeBackgroundTask] Defining task: sync".
            auto at = logs[i].find("[info] [ReactNativeBackgroundTask] ");
            if (at != std::string::npos) lines.push_back(logs[i].substr(at + 7));
        }
        return lines;
    }
    bool logged(const std::string& line) const {
        auto lines = moduleLines(logStart);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Position of a line among the module's lines since the mark, or -1.
    long logIndex(const std::string& line, std::size_t mark) const {
        auto lines = moduleLines(mark);
        auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : found - lines.begin();
    }

    std::shared_ptr<RCTHost> host;
    std::size_t logStart = 0;
};

TEST_F(ReactNativeBackgroundTaskTest, DefinitionsWithoutNameExecutorOrIdentifiersAreRejectedAndStoreNothing) {
    // Called before a list is set, so this covers the missing list at setup; the string set below
    // covers the wrong type at definition time.
    RNBackgroundTaskManager::setup();
    EXPECT_TRUE(logged("[ReactNativeBackgroundTask] No background identifiers found or invalid format"));
    EXPECT_TRUE(scheduler().registeredIdentifiers().empty());

    NSBundle::mainBundle().setInfoValue(kPermitted, Value("refresh"));  // not an array
    // "sent" is recorded right after the three calls and only shows that the script got to its
    // end. The rejections may still be on their way, which is why another wait follows.
    run(R"(define(undefined, executor("a"), "no-name");
        define("t", undefined, "no-executor");
        define("t", executor("b"), "no-identifiers");
        P.record("sent");)",
        "sent");
    // The last word of the record is the prelude's text for an error without `userInfo`. Waiting
    // for the third definition's rejection also gives the two earlier ones time to be recorded.
    ASSERT_TRUE(
        waitFor("no-identifiers ERR_INVALID_TASK_SCHEDULER_IDENTIFIER "
                "No background identifiers found or invalid format null"));
    EXPECT_TRUE(ProbeLog::has("no-name ERR_INVALID_TASK_NAME Task name must be provided null"));
    EXPECT_TRUE(ProbeLog::has("no-executor ERR_INVALID_TASK_EXECUTOR Task executor must be provided null"));
    EXPECT_TRUE(logged("[ReactNativeBackgroundTask] Failed to define task: taskName is nil"));
    EXPECT_TRUE(logged("[ReactNativeBackgroundTask] Failed to define task: taskExecutor is nil"));
    EXPECT_TRUE(definedNames().empty());
    EXPECT_TRUE(scheduler().pendingTaskRequests().empty());
}

TEST_F(ReactNativeBackgroundTaskTest, AnEmptyIdentifierListDefinesTheTaskAndSchedulesNothing) {
    NSBundle::mainBundle().setInfoValue(kPermitted, Value(Value::Array{}));
    RNBackgroundTaskManager::setup();
    EXPECT_TRUE(scheduler().registeredIdentifiers().empty());
    // An empty array is a valid list, unlike a missing one or a string: the promise resolves with
    // true and the executor is stored, but there is no identifier to submit a request for.
    run(R"(define("sync", executor("a"), "sync");)", "sync ok true");
    EXPECT_EQ(definedNames(), (std::vector<std::string>{"sync"}));
    EXPECT_TRUE(scheduler().pendingTaskRequests().empty());
    EXPECT_TRUE(logged("[ReactNativeBackgroundTask] Defining task: sync"));
}

TEST_F(ReactNativeBackgroundTaskTest, ARefusedRequestStopsTheWalkRejectsAndStillStoresTheExecutor) {
    NSBundle::mainBundle().setInfoValue(kPermitted, Value(Value::Array{"first", "second", "third"}));
    RNBackgroundTaskManager::setup();
    // Refusing the middle one of three identifiers shows both sides of the stop: "first" is
    // submitted, "second" fails, and "third" is not reached.
    scheduler().refuseRequestsForIdentifier("second", "Too many pending requests");
    // Two clock readings enclose the moment of submission. With 1000.0 before and 1000.2 after, a
    // begin date 900 seconds ahead must lie between 1900.0 and 1900.2.
    double before = NSDate::date().timeIntervalSince1970();
    run(R"(define("sync", executor("a"), "sync");)",
        "sync ERR_SCHEDULE_TASK_FAILED Too many pending requests "
        R"({"domain":"BGTaskSchedulerErrorDomain","code":1,)"
        R"("localizedDescription":"Too many pending requests"})");
    double after = NSDate::date().timeIntervalSince1970();

    auto& manager = RNBackgroundTaskManager::shared();
    EXPECT_TRUE(manager.handlerForIdentifier("first"));
    // The refused identifier has a handler although its request failed, so the handler is stored
    // before the request is submitted.
    EXPECT_TRUE(manager.handlerForIdentifier("second"));
    EXPECT_FALSE(manager.handlerForIdentifier("third"));
    auto pending = scheduler().pendingTaskRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].identifier(), "first");
    ASSERT_TRUE(pending[0].earliestBeginDate());
    EXPECT_GE(pending[0].earliestBeginDate()->timeIntervalSince1970(), before + 900);
    EXPECT_LE(pending[0].earliestBeginDate()->timeIntervalSince1970(), after + 900);
    EXPECT_TRUE(logged("[ReactNativeBackgroundTask] Failed to schedule task: Too many pending requests"));
    EXPECT_EQ(definedNames(), (std::vector<std::string>{"sync"}));

    // A run: its log lines, one event per name, the next request, then success.
    std::size_t mark = DAVOLogManager::logs().size();
    auto task = launch("first");
    ASSERT_TRUE(task && task->isCompleted());
    EXPECT_TRUE(task->succeeded());
    ASSERT_TRUE(waitFor("ran sync"));
    EXPECT_EQ(moduleLines(mark),
              (std::vector<std::string>{"[ReactNativeBackgroundTask] Executing background task: first",
                                        "[ReactNativeBackgroundTask] Executing background task's handler",
                                        "[ReactNativeBackgroundTask] Executing task: sync"}));
    // The run has submitted a new request for its own identifier only; "second" does not appear.
    EXPECT_EQ(pendingIdentifiers(), (std::vector<std::string>{"first"}));
    EXPECT_FALSE(ProbeLog::has("executor a"));  // a run tells the scripts by event only

    // A refused re-submission is only logged: the run still succeeds.
    mark = DAVOLogManager::logs().size();
    scheduler().refuseRequestsForIdentifier("first", "Unavailable");
    task = launch("first");
    ASSERT_TRUE(task && task->isCompleted());
    EXPECT_TRUE(task->succeeded());
    EXPECT_LT(logIndex("[ReactNativeBackgroundTask] Executing task: sync", mark),
              logIndex("[ReactNativeBackgroundTask] Failed to schedule task: Unavailable", mark));
    // The request pending before this launch is gone, and the refused one has not taken its place.
    EXPECT_TRUE(scheduler().pendingTaskRequests().empty());
}

TEST_F(ReactNativeBackgroundTaskTest, EveryRunSendsOneEventPerNameAndARedefinitionKeepsTheLaterExecutor) {
    NSBundle::mainBundle().setInfoValue(kPermitted, Value(Value::Array{"refresh"}));
    RNBackgroundTaskManager::setup();
    run(R"(define("one", executor("one-first"), "one");
        define("two", executor("two"), "two");
        define("one", executor("one-later"), "again");)",
        "again ok true");
    ASSERT_EQ(definedNames(), (std::vector<std::string>{"one", "two"}));
    // Calls the stored function directly. A run only sends events, so this is how the test can
    // tell which of the two functions given for "one" the module kept.
    RCTResponseSender::from(module()->taskExecutors().at("one"))->call({});
    EXPECT_TRUE(waitFor("executor one-later"));
    EXPECT_FALSE(ProbeLog::has("executor one-first"));

    // Clears the definition records so that the comparison below sees the run's lines alone.
    ProbeLog::reset();
    auto task = launch("refresh");
    ASSERT_TRUE(task && task->succeeded());
    // The run's events are on the JS thread before the task completes: a later record follows them.
    host->runOnJSThread([this] { host->runtime()->evaluate(R"(P.record("end");)", "end.js", nullptr); });
    ASSERT_TRUE(waitFor("end"));
    // Comparing the whole list rules out extra events too: "one" was defined twice but is
    // announced once.
    EXPECT_EQ(ProbeLog::lines(), (std::vector<std::string>{"ran one", "ran two", "end"}));
}

TEST_F(ReactNativeBackgroundTaskTest, TasksWithoutAHandlerOrThatExpireCompleteWithoutSuccessOnce) {
    NSBundle::mainBundle().setInfoValue(kPermitted, Value(Value::Array{"refresh"}));
    RNBackgroundTaskManager::setup();
    // No script has defined a task yet, so the identifier is registered with the scheduler but has
    // no handler behind it. The task must still be completed, here without success.
    auto early = launch("refresh");
    ASSERT_TRUE(early && early->isCompleted());
    EXPECT_FALSE(early->succeeded());

    run(R"(define("sync", executor("a"), "sync");)", "sync ok true");
    // Taken from the manager so that the test can pass in its own task classes; `launch` hands
    // back a task that the scheduler chose.
    auto handler = RNBackgroundTaskManager::shared().handlerForIdentifier("refresh");
    ASSERT_TRUE(handler);

    // Taken back while the run goes on: it ends without success and is not completed again.
    auto expiring = std::make_shared<ExpiringTask>("refresh");
    handler(expiring);
    EXPECT_TRUE(expiring->isCompleted());
    EXPECT_FALSE(expiring->succeeded());
    EXPECT_EQ(expiring->extraCompletions(), 0);

    // Taken back after the run completed: the task no longer holds a handler, and one picked up
    // before the end changes nothing.
    auto finished = launch("refresh");
    ASSERT_TRUE(finished && finished->succeeded());
    EXPECT_FALSE(finished->expirationHandler());
    EXPECT_FALSE(scheduler().expireTask(finished));
    auto late = std::make_shared<LateExpiringTask>("refresh");
    handler(late);
    // `kept` has to be checked before it is called, because calling an empty `std::function`
    // throws.
    ASSERT_TRUE(late->succeeded() && late->kept);
    late->kept();
    late->kept = nullptr;  // it holds the task
    EXPECT_TRUE(late->succeeded());
    EXPECT_EQ(late->extraCompletions(), 0);
}

TEST_F(ReactNativeBackgroundTaskTest, DefinitionsAndRunsOnTheirOwnQueuesAtOnce) {
    NSBundle::mainBundle().setInfoValue(kPermitted, Value(Value::Array{"refresh"}));
    RNBackgroundTaskManager::setup();
    // One definition must be in place before the first launch; without a handler the early runs
    // would complete without success.
    run(R"(define("task0", executor("0"), "first");)", "first ok true");
    // The bundle defines while the scheduler runs tasks on its background queue.
    std::vector<std::shared_ptr<BGTask>> tasks;
    host->runOnJSThread([this] {
        host->runtime()->evaluate(
            R"(for (var i = 1; i <= 40; i++) define("task" + i, executor(String(i)), "t" + i);)", "more.js",
            nullptr);
    });
    // Uses the scheduler directly, as the fixture's `launch` would wait for each task and so keep
    // the runs from overlapping with the definitions.
    for (int i = 0; i < 40; ++i) tasks.push_back(scheduler().launchTask("refresh"));
    ASSERT_TRUE(waitFor("t40 ok true"));
    ASSERT_TRUE(RunLoop::main().runUntil(
        [&] {
            return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->isCompleted(); });
        },
        10));
    for (const auto& task : tasks) {
        EXPECT_TRUE(task->succeeded());
        EXPECT_EQ(task->extraCompletions(), 0);
    }
    // "task0" from the bundle plus "task1" to "task40" from the loop make 41; a definition lost to
    // a concurrent run would lower the count.
    EXPECT_EQ(definedNames().size(), 41u);
}
