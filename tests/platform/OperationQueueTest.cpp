/*
 * Drives operations through queues and checks when they start, in what order, and when they leave.
 * The main queue does its work on turns of the main run loop, so a test adds operations, runs the
 * loop, and compares the events noted. One helper operation finishes by itself, while the other
 * stays executing until the test reports it finished, which lets a test hold the queue at a chosen
 * point. Cancellation, state notifications and work on background threads are covered as well.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/Operation.h"
#include "platform/foundation/OperationQueue.h"
#include "platform/foundation/RunLoop.h"

namespace {

using Events = std::vector<std::string>;

// A synchronous operation that notes when its work runs.
class RecordingOperation : public Operation {
public:
    // Keeps a reference to the events, which must therefore outlive the operation. The list has no
    // lock, so these operations belong on the main queue or on the test's own thread.
    RecordingOperation(std::string name, Events& events) : name_(std::move(name)), events_(events) {}
    void main() override { events_.push_back("main " + name_); }

private:
    std::string name_;
    Events& events_;
};

// An asynchronous operation that ends only when the test says it has finished.
class ManualOperation : public Operation {
public:
    explicit ManualOperation(Events& events, std::string name) : events_(events), name_(std::move(name)) {}

    bool isAsynchronous() const override { return true; }
    bool isExecuting() const override { return executing_; }
    bool isFinished() const override { return finished_; }

    // Returns with the operation executing and not finished, so the queue has to wait for the
    // notification of isFinished and not for the return of this call.
    void start() override {
        events_.push_back("start " + name_);
        willChangeValueForKey("isExecuting");
        executing_ = true;
        didChangeValueForKey("isExecuting");
    }

    // Both flags change between the will and did calls, so an observer sees the old state before
    // and the new state after. The event is noted last: anything the queue started from inside a
    // notification would appear ahead of it.
    void reportFinished() {
        willChangeValueForKey("isExecuting");
        willChangeValueForKey("isFinished");
        executing_ = false;
        finished_ = true;
        didChangeValueForKey("isExecuting");
        didChangeValueForKey("isFinished");
        events_.push_back("reported " + name_);
    }

private:
    Events& events_;
    std::string name_;
    std::atomic<bool> executing_{false};
    std::atomic<bool> finished_{false};
};

class OperationQueueTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::main().useVirtualClock(); }
    // Runs what is still queued while the fixture's events exist, since the operations refer to
    // them.
    void TearDown() override { RunLoop::main().runUntilIdle(); }
    Events events;
};

TEST_F(OperationQueueTest, MainQueueIsSerialAndNewQueuesHaveNoLimit) {
    EXPECT_EQ(OperationQueue::mainQueue()->maxConcurrentOperationCount(), 1);
    EXPECT_TRUE(OperationQueue::mainQueue()->isMainQueue());
    auto queue = std::make_shared<OperationQueue>();
    // Here -1 stands for no limit, not for a number of operations.
    EXPECT_EQ(queue->maxConcurrentOperationCount(), -1);
    queue->setMaxConcurrentOperationCount(2);
    EXPECT_EQ(queue->maxConcurrentOperationCount(), 2);
}

TEST_F(OperationQueueTest, OperationsStartOnALaterTurnInOrderAndLeaveWhenFinished) {
    auto queue = OperationQueue::mainQueue();
    auto first = std::make_shared<RecordingOperation>("first", events);
    auto second = std::make_shared<RecordingOperation>("second", events);
    // A weak pointer shows whether the queue lets go of a finished operation without keeping it
    // alive itself.
    std::weak_ptr<Operation> released = first;
    queue->addOperation(first);
    queue->addOperation(second);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(queue->operationCount(), 2u);
    EXPECT_EQ(queue->operations(), (std::vector<std::shared_ptr<Operation>>{first, second}));

    // Leaves the queue as the owner of the first operation; the second is kept so that its state
    // can be read afterwards.
    first.reset();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(events, (Events{"main first", "main second"}));
    EXPECT_EQ(queue->operationCount(), 0u);
    EXPECT_TRUE(second->isFinished());
    EXPECT_TRUE(released.expired());
}

TEST_F(OperationQueueTest, AsynchronousOperationHoldsTheQueueUntilItReportsFinished) {
    auto queue = OperationQueue::mainQueue();
    auto first = std::make_shared<ManualOperation>(events, "first");
    auto second = std::make_shared<ManualOperation>(events, "second");
    queue->addOperation(first);
    queue->addOperation(second);
    RunLoop::main().advance(10);
    // The main queue runs one operation at a time, so the second has not started even though start
    // has long returned for the first.
    EXPECT_EQ(events, (Events{"start first"}));
    EXPECT_TRUE(first->isExecuting());

    first->reportFinished();
    // Never inside the report: the next one waits for a later turn.
    EXPECT_EQ(events, (Events{"start first", "reported first"}));
    // The count falls from 2 to 1 at the report itself, although the second operation starts only
    // on a later turn.
    EXPECT_EQ(queue->operationCount(), 1u);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(events, (Events{"start first", "reported first", "start second"}));
    second->reportFinished();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(queue->operationCount(), 0u);
}

TEST_F(OperationQueueTest, DependencyRunsFirstWhateverTheOrderAdded) {
    auto queue = OperationQueue::mainQueue();
    auto later = std::make_shared<RecordingOperation>("later", events);
    auto earlier = std::make_shared<RecordingOperation>("earlier", events);
    later->addDependency(earlier);
    EXPECT_FALSE(later->isReady());
    // The dependent operation goes in first and is not ready, so the queue must pass over it to
    // reach the one behind it.
    queue->addOperation(later);
    queue->addOperation(earlier);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(events, (Events{"main earlier", "main later"}));
}

TEST_F(OperationQueueTest, CancelledOperationsFinishWithoutRunningAndCompletionBlocksRunLater) {
    auto queue = OperationQueue::mainQueue();
    // Takes the main queue's single place, so the other operation is still waiting when everything
    // is cancelled.
    auto blocked = std::make_shared<ManualOperation>(events, "blocked");
    auto waiting = std::make_shared<RecordingOperation>("waiting", events);
    auto dependency = std::make_shared<RecordingOperation>("never added", events);
    waiting->addDependency(dependency);  // a cancelled operation is ready even so
    waiting->setCompletionBlock([&] { events.push_back("completion waiting"); });
    queue->addOperation(blocked);
    queue->addOperation(waiting);
    RunLoop::main().runUntilIdle();

    queue->cancelAllOperations();
    EXPECT_TRUE(blocked->isCancelled());
    EXPECT_TRUE(waiting->isCancelled());
    EXPECT_TRUE(waiting->isReady());
    // The base cancel leaves a started asynchronous operation executing.
    EXPECT_TRUE(blocked->isExecuting());
    blocked->reportFinished();
    RunLoop::main().runUntilIdle();
    // No "main waiting" appears: the cancelled operation skips its work but still finishes and
    // runs its completion block, and only after the blocked one has given up its place.
    EXPECT_EQ(events, (Events{"start blocked", "reported blocked", "completion waiting"}));
    EXPECT_TRUE(waiting->isFinished());
    EXPECT_EQ(queue->operationCount(), 0u);
}

TEST_F(OperationQueueTest, StateHooksNotifyObserversBeforeAndAfter) {
    auto operation = std::make_shared<RecordingOperation>("observed", events);
    std::vector<std::string> heard;
    operation->addStateObserver([&](Operation&, const std::string& key, bool prior) {
        heard.push_back((prior ? "will " : "did ") + key);
    });
    // Started directly, without a queue. The first pair marks the start of execution; then the
    // calls for isExecuting and isFinished overlap, so both flags have changed before either did
    // call is heard.
    operation->start();
    EXPECT_EQ(heard, (std::vector<std::string>{"will isExecuting", "did isExecuting", "will isExecuting",
                                               "will isFinished", "did isExecuting", "did isFinished"}));
}

TEST_F(OperationQueueTest, BackgroundQueueRunsOperationsOffTheMainThread) {
    auto queue = std::make_shared<OperationQueue>();
    // With one operation at a time the order is fixed, which the comparison below relies on.
    queue->setMaxConcurrentOperationCount(1);
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<int> onMain{0};
    class Work : public Operation {
    public:
        Work(std::function<void()> work) : work_(std::move(work)) {}
        void main() override { work_(); }

    private:
        std::function<void()> work_;
    };
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value because it changes with each pass. The rest is captured
        // by reference, so the work must be over before these locals go out of scope.
        queue->addOperation(std::make_shared<Work>([&, i] {
            // Counted and not asserted here, so that the check is made once on the test's own
            // thread.
            if (RunLoop::main().isMainThread()) ++onMain;
            std::lock_guard lock(mutex);
            order.push_back(i);
        }));
    }
    RunLoop::main().runUntilIdle();  // waits for the background work too
    EXPECT_EQ(queue->operationCount(), 0u);
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(onMain.load(), 0);
}

}  // namespace
