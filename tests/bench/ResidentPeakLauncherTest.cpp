// The launcher that reports a child's own peak resident size, run from a process whose own peak
// is far larger, as the benchmark's is.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench/ResidentPeakLaunch.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
constexpr std::size_t kParentBytes = 256u << 20;

ChildProcess::Result launch(const ResidentPeakLaunch& launcher, const std::string& script) {
    return ChildProcess::run(launcher.command({"/bin/sh", "-c", script}));
}
}  // namespace

TEST(ResidentPeakLauncherTest, TheChildsPeakIsItsOwnNotItsLaunchersParents) {
    // Touched, so that this process's high-water mark is well above anything the shell holds.
    auto held = std::make_unique<char[]>(kParentBytes);
    std::memset(held.get(), 1, kParentBytes);
    ResidentPeakLaunch launcher(TestTemporaryFolder::make("peak") + "/report");

    ChildProcess::Result run = launch(launcher, "echo started; exit 3");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.lines, std::vector<std::string>{"started"});
    EXPECT_GT(launcher.processID().value_or(0), 0);
    ASSERT_TRUE(launcher.peakKilobytes());
    EXPECT_GT(*launcher.peakKilobytes(), 0);
    EXPECT_LT(*launcher.peakKilobytes(), static_cast<long>(kParentBytes / 1024 / 8));
    EXPECT_EQ(held[kParentBytes - 1], 1);
}

TEST(ResidentPeakLauncherTest, ASignalThatEndsTheChildEndsTheLauncherAndAMissingProgramSaysSo) {
    ResidentPeakLaunch launcher(TestTemporaryFolder::make("peak") + "/report");
    ChildProcess::Result killed = launch(launcher, "kill -TERM $$");
    EXPECT_EQ(killed.status, -1);
    EXPECT_EQ(killed.signal, SIGTERM);
    EXPECT_TRUE(launcher.peakKilobytes());

    ChildProcess::Options options;
    options.standardErrorPath = TestTemporaryFolder::make("peak") + "/errors";
    ChildProcess::Result missing = ChildProcess::run(launcher.command({"/nonexistent/program"}), options);
    EXPECT_EQ(missing.status, 127);
    EXPECT_EQ(FileSystem::readFile(options.standardErrorPath),
              "cannot run /nonexistent/program: No such file or directory\n");
}
