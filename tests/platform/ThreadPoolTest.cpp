#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/foundation/ThreadPool.h"

namespace {

// The pool's first thread starts away from the processor of the thread that made the pool;
// every worker must still be free to run on each processor the process may use.
TEST(ThreadPoolTest, WorkersMayRunOnEveryProcessorTheProcessMay) {
    cpu_set_t expected;
    ASSERT_EQ(sched_getaffinity(0, sizeof expected, &expected), 0);
    std::mutex mutex;
    std::condition_variable done;
    std::vector<cpu_set_t> seen;
    std::set<std::thread::id> threads;
    const int tasks = 32;
    for (int i = 0; i < tasks; ++i) {
        ThreadPool::shared().submit([&] {
            cpu_set_t mask;
            CPU_ZERO(&mask);
            sched_getaffinity(0, sizeof mask, &mask);
            std::lock_guard lock(mutex);
            seen.push_back(mask);
            threads.insert(std::this_thread::get_id());
            done.notify_one();
        });
    }
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return seen.size() == static_cast<std::size_t>(tasks); });
    EXPECT_FALSE(threads.count(std::this_thread::get_id()));
    for (const cpu_set_t& mask : seen) EXPECT_TRUE(CPU_EQUAL(&mask, &expected));
}

// Work handed over from several threads at once, while workers are busy with earlier work or
// on their way to waiting, all runs, each task once.
TEST(ThreadPoolTest, EveryTaskHandedOverRunsOnceWhateverTheWorkersAreDoing) {
    const int submitters = 6, perSubmitter = 2000;
    std::mutex mutex;
    std::condition_variable done;
    int ran = 0;
    std::vector<std::atomic<int>> runs(submitters * perSubmitter);
    std::vector<std::thread> threads;
    for (int s = 0; s < submitters; ++s) {
        threads.emplace_back([&, s] {
            for (int i = 0; i < perSubmitter; ++i) {
                int index = s * perSubmitter + i;
                ThreadPool::shared().submit([&, index] {
                    runs[index].fetch_add(1);
                    std::lock_guard lock(mutex);
                    if (++ran == submitters * perSubmitter) done.notify_one();
                });
                // Now and then a pause long enough for the workers to run dry and wait.
                if (i % 97 == 0) std::this_thread::yield();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::unique_lock lock(mutex);
    ASSERT_TRUE(
        done.wait_for(lock, std::chrono::seconds(60), [&] { return ran == submitters * perSubmitter; }));
    for (const auto& count : runs) EXPECT_EQ(count.load(), 1);
}

}  // namespace
