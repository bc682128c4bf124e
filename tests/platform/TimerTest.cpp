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

}  // namespace
