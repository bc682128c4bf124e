#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "platform/foundation/ThreadPool.h"

namespace {

// Tasks that block until the test opens the gate, and a count of those that have run.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int entered = 0;
    int finished = 0;

    void pass() {
        std::unique_lock lock(mutex);
        ++entered;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
        ++finished;
        changed.notify_all();
    }
    void waitUntil(int& counter, int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return counter >= count; });
    }
};

TEST(ThreadPoolTest, StartsWorkersAsTasksWaitUpToItsLimitAndRunsTheRestAsTheyFree) {
    // Its workers outlive the test, so the pool is never destroyed, like the shared one.
    auto* pool = new ThreadPool(2);
    EXPECT_EQ(pool->threadCount(), 0u);

    Gate gate;
    pool->submit([&] { gate.pass(); });
    gate.waitUntil(gate.entered, 1);
    EXPECT_EQ(pool->threadCount(), 1u);

    // The only worker is busy: the next task gets one of its own.
    pool->submit([&] { gate.pass(); });
    gate.waitUntil(gate.entered, 2);
    EXPECT_EQ(pool->threadCount(), 2u);

    // At the limit, further tasks wait for a worker instead of starting one.
    pool->submit([&] { gate.pass(); });
    pool->submit([&] { gate.pass(); });
    EXPECT_EQ(pool->threadCount(), 2u);
    {
        std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.changed.notify_all();
    gate.waitUntil(gate.finished, 4);
    EXPECT_EQ(pool->threadCount(), 2u);
}

}  // namespace
