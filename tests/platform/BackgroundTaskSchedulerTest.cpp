/*
 * Drives the shared background task scheduler by hand: submitting and refusing requests, launching
 * handlers and expiring running tasks. The scheduler is one object for the whole process, so the
 * fixture resets it on both sides of each test. Handlers run on a serial queue, and an empty sync
 * on that queue waits for the work queued before it, so the results can then be checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "platform/backgroundtasks/BGTask.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"

class BackgroundTaskSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler().reset(); }
    void TearDown() override { scheduler().reset(); }
    static BGTaskScheduler& scheduler() { return BGTaskScheduler::sharedScheduler(); }
    static BGAppRefreshTaskRequest request(const std::string& identifier, double begin) {
        BGAppRefreshTaskRequest made(identifier);
        made.setEarliestBeginDate(NSDate(begin));
        return made;
    }
    // Keeps the scheduler's own order, which lets the tests see where a replaced request ends up.
    static std::vector<std::string> pendingIdentifiers() {
        std::vector<std::string> identifiers;
        for (const auto& pending : scheduler().pendingTaskRequests())
            identifiers.push_back(pending.identifier());
        return identifiers;
    }
};

TEST_F(BackgroundTaskSchedulerTest, RequestsReplaceTheirIdentifiersOneUntilRefusedOrRun) {
    std::optional<NSError> error;
    EXPECT_TRUE(scheduler().submitTaskRequest(request("a", 10), error));
    EXPECT_TRUE(scheduler().submitTaskRequest(request("b", 20), error));
    EXPECT_TRUE(scheduler().submitTaskRequest(request("a", 30), error));
    EXPECT_FALSE(error);
    // The second request for "a" removed the first and went to the end, behind "b", instead of
    // taking over the old place.
    EXPECT_EQ(pendingIdentifiers(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(scheduler().pendingTaskRequests().back().earliestBeginDate(), NSDate(30));

    scheduler().refuseRequestsForIdentifier("b", "Too many pending requests");
    // A refused submission fills in the error and leaves the earlier request for "b" pending with
    // its date of 20.
    EXPECT_FALSE(scheduler().submitTaskRequest(request("b", 40), error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->localizedDescription(), "Too many pending requests");
    EXPECT_EQ(scheduler().pendingTaskRequests().front().earliestBeginDate(), NSDate(20));
    scheduler().refuseRequestsForIdentifier("b", std::nullopt);
    error.reset();
    EXPECT_TRUE(scheduler().submitTaskRequest(request("b", 40), error));

    // A run takes its identifier's request; an identifier without a handler runs nothing.
    auto queue = DispatchQueue::serial("test.tasks");
    // Atomic because the handler adds to it from the queue while the test reads it here.
    std::atomic<int> runs{0};
    ASSERT_TRUE(scheduler().registerForTaskWithIdentifier("a", queue, [&](const auto&) { ++runs; }));
    // An identifier takes one handler; the second registration is turned down and the first stays
    // in use.
    EXPECT_FALSE(scheduler().registerForTaskWithIdentifier("a", nullptr, [](const auto&) {}));
    EXPECT_EQ(scheduler().launchTask("b"), nullptr);
    auto task = scheduler().launchTask("a");
    ASSERT_NE(task, nullptr);
    queue->sync([] {});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(task->identifier(), "a");
    // The failed launch of "b" did not use up its request, while the launch of "a" removed its
    // own.
    EXPECT_EQ(pendingIdentifiers(), (std::vector<std::string>{"b"}));
}

TEST_F(BackgroundTaskSchedulerTest, ExpiryReachesOnlyARunningTaskAndASecondCompletionIsAMisuse) {
    auto queue = DispatchQueue::serial("test.tasks");
    std::atomic<int> expired{0};
    scheduler().registerForTaskWithIdentifier("a", queue, [&](const std::shared_ptr<BGTask>& task) {
        // The handler captures the task that stores it, so the two keep each other alive until
        // completion drops the handler.
        task->setExpirationHandler([&expired, task] {
            ++expired;
            task->setTaskCompletedWithSuccess(false);
        });
    });
    // No request was submitted for "a": a launch needs a registered handler, not a pending
    // request.
    auto task = scheduler().launchTask("a");
    // The launch handler must have run by now, or the task would have no expiration handler when
    // it expires.
    queue->sync([] {});
    EXPECT_TRUE(scheduler().expireTask(task));
    queue->sync([] {});
    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(task->isCompleted());
    EXPECT_FALSE(task->succeeded());
    EXPECT_FALSE(task->expirationHandler());  // released: it held the task

    EXPECT_FALSE(scheduler().expireTask(task));  // completed already
    task->setTaskCompletedWithSuccess(true);
    EXPECT_FALSE(task->succeeded());
    // The expiration handler made the first completion, so this later one is merely counted and
    // its success value is ignored.
    EXPECT_EQ(task->extraCompletions(), 1);

    // Without an expiration handler, expiry does nothing to the task.
    scheduler().reset();
    // The reset above dropped the earlier handler; without it this registration would be refused.
    scheduler().registerForTaskWithIdentifier("a", queue, [](const auto&) {});
    auto plain = scheduler().launchTask("a");
    // True tells that the task was still running, not that an expiration handler was called.
    EXPECT_TRUE(scheduler().expireTask(plain));
    queue->sync([] {});
    EXPECT_FALSE(plain->isCompleted());
}
