// Processor time as the benchmarks read it: this thread's own, and a process's threads together.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "bench/ProcessorTime.h"

namespace {
// Runs on the processor until this thread has run for `seconds` more.
void runFor(double seconds) {
    double until = ProcessorTime::ofThisThread() + seconds;
    volatile unsigned sum = 0;
    while (ProcessorTime::ofThisThread() < until) {
        for (int i = 0; i < 1000; ++i) sum = sum + static_cast<unsigned>(i);
    }
}
}  // namespace

TEST(ProcessorTimeTest,
     AProcessCountsEveryThreadsTimeAnEndedChildAnswersUntilReapedAndAnIdOfNoProcessNothing) {
    auto before = ProcessorTime::ofProcess(getpid());
    ASSERT_TRUE(before);
    // Two threads run for 50 ms each; the second reads the process once both have, before it ends.
    std::promise<void> firstRan;
    std::optional<double> bothRan;
    std::thread second([&, ran = firstRan.get_future()] {
        runFor(0.05);
        ran.wait();
        bothRan = ProcessorTime::ofProcess(getpid());
    });
    runFor(0.05);
    firstRan.set_value();
    second.join();
    ASSERT_TRUE(bothRan);
    EXPECT_GE(*bothRan - *before, 0.1);
    // An ended thread still counts.
    double ownBefore = ProcessorTime::ofThisThread();
    auto after = ProcessorTime::ofProcess(getpid());
    ASSERT_TRUE(after);
    EXPECT_GE(*after - *before, 0.1);
    EXPECT_GE(*after, ownBefore);
    // A child that has ended still answers until it is reaped: the cold start may read a bare
    // host that has already gone on to its exit.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        runFor(0.02);
        _exit(0);
    }
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);
    auto zombie = ProcessorTime::ofProcess(child);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(zombie);
    EXPECT_GE(*zombie, 0.02);
    EXPECT_EQ(ProcessorTime::ofProcess(child), std::nullopt) << "reaped";
    // No process has an id above the system's largest.
    long largest = 0;
    std::ifstream("/proc/sys/kernel/pid_max") >> largest;
    ASSERT_GT(largest, 0);
    EXPECT_EQ(ProcessorTime::ofProcess(largest + 1), std::nullopt);
}
