/*
 * Tests the queue that shows snackbars one at a time, and the operation that wraps each of them. A
 * fake snackbar writes its calls to an event list and tells its delegate, the operation, when it
 * has gone; that report finishes the operation and lets the queue start the next. Work runs on the
 * main run loop under a virtual clock, so nothing is shown until a test runs the loop. The last
 * test reads and writes operation state from several threads while the main thread works through a
 * queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/uikit/SnackbarOperation.h"
#include "app/uikit/SnackbarQueue.h"
#include "platform/foundation/RunLoop.h"

namespace {

using Events = std::vector<std::string>;

// A snackbar double: records show and dismiss; a dismissal completes at once (reported from
// inside dismiss(), the way an unanimated dismissal would) unless the test reports it later.
class FakeSnackbar : public Snackbar, public std::enable_shared_from_this<FakeSnackbar> {
public:
    // The event list is kept by reference and must outlive the snackbar; here it belongs to the
    // fixture.
    FakeSnackbar(std::string name, Events& events, bool reportsInsideDismiss = true)
        : name_(std::move(name)), events_(events), reportsInsideDismiss_(reportsInsideDismiss) {}

    std::shared_ptr<SnackbarDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SnackbarDelegate>& delegate) override { delegate_ = delegate; }

    void show() override {
        // Marks a show that happens while another snackbar is still reporting its dismissal. Since
        // the expected lists hold the bare text, such a show makes the comparison fail.
        events_.push_back("show " + name_ + (reporting ? " inside a dismissal report" : ""));
        shown_ = true;
    }
    void dismiss() override {
        events_.push_back("dismiss " + name_);
        // A snackbar that was never shown reports nothing, as with the waiting ones that clear()
        // dismisses.
        if (shown_ && reportsInsideDismiss_) reportDismissed();
    }

    void reportDismissed() {
        // Cleared before the delegate is called, so that a dismiss() made from within the callback
        // does not report a second time.
        shown_ = false;
        reporting = true;
        if (auto delegate = delegate_.lock()) delegate->snackbarDidDismiss(*this);
        reporting = false;
    }

    // Shared by all the fakes, because it is the next snackbar's show() that has to notice the
    // previous one's report.
    static inline bool reporting = false;

private:
    std::string name_;
    Events& events_;
    bool reportsInsideDismiss_;
    bool shown_ = false;
    // Weak, because the operation keeps its snackbar alive; a strong pointer back would hold both
    // forever.
    std::weak_ptr<SnackbarDelegate> delegate_;
};

class SnackbarQueueTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::main().useVirtualClock(); }
    // Runs whatever is still scheduled, so that it does not spill over into the next test on the
    // shared main loop.
    void TearDown() override { RunLoop::main().runUntilIdle(); }

    std::shared_ptr<FakeSnackbar> snackbar(const std::string& name, bool reportsInsideDismiss = true) {
        return std::make_shared<FakeSnackbar>(name, events, reportsInsideDismiss);
    }

    Events events;
};

TEST_F(SnackbarQueueTest, SecondSnackbarShowsOnlyAfterTheFirstHasGoneOnALaterTurn) {
    SnackbarQueue queue;
    EXPECT_EQ(queue.queue(), OperationQueue::mainQueue());
    auto first = snackbar("first");
    auto second = snackbar("second");
    // Watches the first snackbar without keeping it alive, for the release check further down.
    std::weak_ptr<Snackbar> releasedFirst = first;
    queue.enqueue(first);
    queue.enqueue(second);
    // Enqueueing only adds operations; showing waits for the loop.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(queue.operationCount(), 2u);

    // However long the first snackbar stays up, the second must not appear.
    RunLoop::main().advance(60);
    EXPECT_EQ(events, (Events{"show first"}));

    first->dismiss();  // reports its completed dismissal from inside
    // The report has already been delivered here, yet the second snackbar waits for the loop to
    // run again.
    EXPECT_EQ(events, (Events{"show first", "dismiss first"}));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(events, (Events{"show first", "dismiss first", "show second"}));

    // The finished operation and its snackbar are released together.
    first.reset();
    EXPECT_TRUE(releasedFirst.expired());
    // Only the second snackbar's operation is left, still running because it is on screen.
    EXPECT_EQ(queue.operationCount(), 1u);
    second->dismiss();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(queue.operationCount(), 0u);
}

TEST_F(SnackbarQueueTest, OnlySerialQueuesAreAccepted) {
    auto limited = std::make_shared<OperationQueue>();
    limited->setMaxConcurrentOperationCount(2);
    auto unlimited = std::make_shared<OperationQueue>();  // the platform default, −1
    // Limits of 2 and -1 must both be refused, which rules out a check that only looks for values
    // above 1.
    for (const auto& queue : {limited, unlimited}) {
        try {
            SnackbarQueue snackbars(queue);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "accepted a queue of " << queue->maxConcurrentOperationCount();
        } catch (const SnackbarQueue::SnackbarQueueError& error) {
            EXPECT_EQ(error,
                      SnackbarQueue::SnackbarQueueError(SnackbarQueue::SnackbarQueueError::notASerialQueue));
        }
    }
    auto serial = std::make_shared<OperationQueue>();
    serial->setMaxConcurrentOperationCount(1);
    SnackbarQueue snackbars(serial);
    EXPECT_EQ(snackbars.maxConcurrentOperationCount(), 1);
}

TEST_F(SnackbarQueueTest, ClearDismissesTheShownSnackbarAndDropsTheWaitingOnes) {
    SnackbarQueue queue;
    queue.clear();  // nothing queued: nothing happens
    // Does not report from inside dismiss(), so the test can look at the queue between the
    // dismissal and its end.
    auto shown = snackbar("shown", false);
    queue.enqueue(shown);
    queue.enqueue(snackbar("waiting1"));
    queue.enqueue(snackbar("waiting2"));
    RunLoop::main().runUntilIdle();

    queue.clear();
    EXPECT_EQ(events, (Events{"show shown", "dismiss shown", "dismiss waiting1", "dismiss waiting2"}));
    // The two waiting operations are still counted as well: they sit behind the shown one on a
    // serial queue. Once it finishes they are started and, being cancelled, finish without
    // showing.
    EXPECT_EQ(queue.operationCount(), 3u);  // the shown one waits for its report
    shown->reportDismissed();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(queue.operationCount(), 0u);
    EXPECT_EQ(events.size(), 4u) << "the waiting snackbars are never shown";
}

TEST_F(SnackbarQueueTest, OperationStatusFollowsTheBaseBeforeStartAndTheStateAfter) {
    auto bar = snackbar("bar", false);
    auto operation = SnackbarOperation::make(bar);
    // Making the operation is enough to set it as the snackbar's delegate; start() is not needed
    // for that.
    EXPECT_EQ(bar->delegate(), operation);
    EXPECT_EQ(operation->state(), SnackbarOperation::State::initial);
    EXPECT_TRUE(operation->isAsynchronous());
    EXPECT_TRUE(operation->isReady());

    // A report before the start must not finish the operation, or its snackbar would never be
    // shown.
    operation->snackbarDidDismiss(*bar);  // not started: no change
    EXPECT_EQ(operation->state(), SnackbarOperation::State::initial);

    operation->start();
    EXPECT_EQ(operation->state(), SnackbarOperation::State::executing);
    EXPECT_FALSE(operation->isReady());
    // Cancelling has no effect once the snackbar is up; only its dismissal report ends the
    // operation.
    operation->cancel();
    EXPECT_FALSE(operation->isCancelled());
    EXPECT_TRUE(operation->isExecuting());

    bar->reportDismissed();
    EXPECT_TRUE(operation->isFinished());
    // A repeated report leaves the finished state alone.
    operation->snackbarDidDismiss(*bar);
    EXPECT_EQ(operation->state(), SnackbarOperation::State::finished);

    auto cancelled = SnackbarOperation::make(snackbar("never"));
    cancelled->cancel();
    EXPECT_TRUE(cancelled->isCancelled());
    // A cancelled operation must still be started to reach finished. It skips show(), so the list
    // at the end holds only "show bar".
    cancelled->start();
    EXPECT_EQ(cancelled->state(), SnackbarOperation::State::finished);
    EXPECT_EQ(events, (Events{"show bar"}));
}

TEST_F(SnackbarQueueTest, StateWritesAnnounceStateAndTheFourFlags) {
    auto operation = SnackbarOperation::make(snackbar("bar"));
    // The flags are computed from the state, so whoever observes isFinished must be told when the
    // state changes.
    EXPECT_EQ(operation->keyPathsForValuesAffectingValueForKey("isFinished"), std::set<std::string>{"state"});
    EXPECT_TRUE(operation->keyPathsForValuesAffectingValueForKey("name").empty());

    std::vector<std::string> heard;
    operation->addStateObserver([&](Operation&, const std::string& key, bool prior) {
        heard.push_back((prior ? "will " : "did ") + key);
    });
    operation->setState(SnackbarOperation::State::executing);
    // One write gives ten notices: five keys announced before the change, then the same five after
    // it. No "did" may come before the last "will".
    EXPECT_EQ(heard,
              (std::vector<std::string>{"will state", "will isReady", "will isExecuting", "will isFinished",
                                        "will isCancelled", "did state", "did isReady", "did isExecuting",
                                        "did isFinished", "did isCancelled"}));
}

TEST_F(SnackbarQueueTest, StateFromRawValue) {
    for (int raw = 0; raw <= 4; ++raw) {
        ASSERT_TRUE(SnackbarOperation::stateFromRawValue(raw));
        EXPECT_EQ(static_cast<int>(*SnackbarOperation::stateFromRawValue(raw)), raw);
    }
    // Raw values run from 0 to 4; the neighbours on both sides give an empty optional.
    EXPECT_FALSE(SnackbarOperation::stateFromRawValue(5));
    EXPECT_FALSE(SnackbarOperation::stateFromRawValue(-1));
}

// Run under the tsan preset: the flags are read from other threads while the main thread shows
// and dismisses snackbars, and one thread writes the state of an operation that others read.
TEST_F(SnackbarQueueTest, StateReadsAndWritesFromManyThreadsAreClean) {
    SnackbarQueue queue;
    std::vector<std::shared_ptr<FakeSnackbar>> bars;
    for (int i = 0; i < 20; ++i) {
        bars.push_back(snackbar("bar" + std::to_string(i), false));
        queue.enqueue(bars.back());
    }
    // Never put in the queue, so during the run only the writer thread changes its state.
    auto shared = SnackbarOperation::make(snackbar("shared"));
    // A copy taken while all 20 operations are waiting. The readers walk this list and not the
    // queue's own, which shrinks as operations finish.
    auto operations = queue.queue()->operations();

    constexpr int kReaders = 3;
    std::atomic<bool> done{false};
    std::atomic<int> readersRunning{0};
    std::atomic<long> reads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kReaders; ++t) {
        threads.emplace_back([&] {
            bool counted = false;
            while (!done.load()) {
                for (const auto& operation : operations) {
                    reads += operation->isReady() + operation->isExecuting() + operation->isFinished() +
                             operation->isCancelled();
                }
                reads += shared->isFinished() + static_cast<int>(shared->state());
                // Counts a reader once, after its first full pass, so the number tells how many
                // threads are really reading.
                if (!counted) {
                    counted = true;
                    ++readersRunning;
                }
            }
        });
    }
    // Without this wait the main thread could finish all the snackbars before any reader had
    // started, and nothing would overlap.
    while (readersRunning.load() < kReaders) {
    }
    threads.emplace_back([&] {
        for (int i = 0; i < 2000; ++i) {
            // Even steps write ready and odd ones executing, so each write after the first changes
            // the value.
            shared->setState(i % 2 ? SnackbarOperation::State::executing : SnackbarOperation::State::ready);
        }
    });
    for (auto& bar : bars) {
        // Each bar needs its own run of the loop: it starts the operation and shows the bar. A
        // report sent before that would be ignored, and the queue would then stop at this bar.
        RunLoop::main().runUntilIdle();
        bar->reportDismissed();
    }
    RunLoop::main().runUntilIdle();
    // Ends the readers, and must come before the joins, which would otherwise wait forever. The
    // writer stops by itself after 2000 steps.
    done = true;
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(queue.operationCount(), 0u);
    EXPECT_GT(reads.load(), 0);
}

}  // namespace
