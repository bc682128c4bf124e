#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::main().useVirtualClock(); }
};

TEST_F(TimerTest, OneShotTimerFiresOnceAtItsIntervalAndThenIsInvalid) {
    std::vector<double> fired;
    auto timer = Timer::scheduledTimerWithTimeInterval(
        10, false, [&](Timer&) { fired.push_back(RunLoop::main().now()); });
    EXPECT_TRUE(timer->isValid());
    RunLoop::main().advance(9.9);
    EXPECT_TRUE(fired.empty());
    RunLoop::main().advance(20);
    EXPECT_EQ(fired, (std::vector<double>{10}));
    EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, RepeatingTimerFiresEachIntervalUntilItInvalidatesItself) {
    std::vector<double> fired;
    Timer::scheduledTimerWithTimeInterval(0.3, true, [&](Timer& timer) {
        fired.push_back(RunLoop::main().now());
        if (fired.size() == 3) timer.invalidate();
    });
    RunLoop::main().advance(5);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_DOUBLE_EQ(fired[0], 0.3);
    EXPECT_DOUBLE_EQ(fired[2], 0.9);
}

TEST_F(TimerTest, InvalidatedTimerNeverFiresAndReleasesWhatItsBlockHeld) {
    auto target = std::make_shared<int>(0);
    std::weak_ptr<int> watched = target;
    auto timer = Timer::scheduledTimerWithTimeInterval(1, true, [target](Timer&) { ++*target; });
    target.reset();
    EXPECT_FALSE(watched.expired());  // the run loop holds the timer, the timer its block
    timer->invalidate();
    EXPECT_FALSE(timer->isValid());
    EXPECT_TRUE(watched.expired());
    RunLoop::main().advance(5);
}

TEST_F(TimerTest, APostponedTaskRunsAfterWhatWasPostedSinceAndOnlyOnce) {
    std::vector<char> order;
    RunLoop& loop = RunLoop::main();
    // Last in line already, it keeps its place before what comes after.
    auto postponed = loop.after(0, [&] { order.push_back('p'); });
    EXPECT_TRUE(loop.postpone(postponed, 0));
    loop.after(0, [&] { order.push_back('a'); });
    loop.advance(1);
    EXPECT_EQ(order, (std::vector<char>{'p', 'a'}));
    // Behind it only what is due later: it keeps its place too.
    order.clear();
    auto future = loop.after(2, [&] { order.push_back('f'); });
    postponed = loop.after(0, [&] { order.push_back('p'); });
    EXPECT_TRUE(loop.postpone(postponed, 0));
    loop.after(0, [&] { order.push_back('a'); });
    loop.advance(3);
    EXPECT_EQ(order, (std::vector<char>{'p', 'a', 'f'}));
    EXPECT_FALSE(loop.postpone(future, 0));

    order.clear();
    postponed = loop.after(0, [&] { order.push_back('p'); });
    loop.after(0, [&] { order.push_back('a'); });
    auto later = loop.after(2, [&] { order.push_back('l'); });
    EXPECT_TRUE(loop.postpone(postponed, 0));
    EXPECT_TRUE(loop.postpone(later, 5));
    loop.advance(3);
    EXPECT_EQ(order, (std::vector<char>{'a', 'p'}));
    // Run, it is no longer pending; nor is one cancelled, nor one the reset of the loop dropped.
    EXPECT_FALSE(loop.postpone(postponed, 0));
    loop.advance(5);
    EXPECT_EQ(order, (std::vector<char>{'a', 'p', 'l'}));
    auto cancelled = loop.after(1, [&] { order.push_back('c'); });
    loop.cancel(cancelled);
    EXPECT_FALSE(loop.postpone(cancelled, 0));
    auto dropped = loop.after(1, [&] { order.push_back('d'); });
    loop.useVirtualClock();
    EXPECT_FALSE(loop.postpone(dropped, 0));
    loop.advance(5);
    EXPECT_EQ(order.size(), 3u);
}

// A run that ends once idle does not wait for work that only has to happen while it goes on.
TEST_F(TimerTest, AnIdleRunEndsWhenOnlyTimersThatNeedNotRunAreLeft) {
    RunLoop& loop = RunLoop::main();
    std::vector<char> order;
    loop.afterIfRunning(3600, [&] { order.push_back('i'); });
    auto cancelled = loop.after(7200, [&] { order.push_back('c'); });
    loop.cancel(cancelled);
    loop.async([&] { order.push_back('a'); });
    loop.run(true);
    EXPECT_EQ(order, (std::vector<char>{'a'}));
    // A loop that goes on runs it like any other timer.
    loop.advance(3600);
    EXPECT_EQ(order, (std::vector<char>{'a', 'i'}));
    loop.run(true);
}
}  // namespace
