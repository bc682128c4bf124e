// Programs run as child processes: what they are handed, what comes back, and how they ended.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
ChildProcess::Result shell(const std::string& script, const ChildProcess::Options& options = {}) {
    return ChildProcess::run({"/bin/sh", "-c", script}, options);
}
}  // namespace

TEST(ChildProcessTest, TheChildGetsItsInputAndEnvironmentAndItsLinesAndStatusComeBack) {
    ChildProcess::Options options;
    options.input = "first\nsecond";
    options.extraEnvironment = {"HOME=/nowhere", "TALLYVANE_CHILD_TEST=added"};
    auto result = shell("cat; echo; echo \"$HOME $TALLYVANE_CHILD_TEST\"; printf 'no end'; exit 3", options);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.lines, (std::vector<std::string>{"first", "second", "/nowhere added", "no end"}));
}

TEST(ChildProcessTest, ALineCallbackSeesEachLineAsItComesAndCanEndTheChild) {
    ChildProcess::Options options;
    std::vector<std::string> seen;
    options.onLine = [&](const std::string& line, pid_t child) {
        EXPECT_GT(child, 0);
        seen.push_back(line);
        return line != "stop";
    };
    // The shell becomes the long-running program, so killing the child ends it.
    auto result = shell("echo one; echo stop; exec sleep 30", options);
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "stop"}));
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.signal, SIGKILL);
}

TEST(ChildProcessTest, OutputNotCapturedGoesElsewhereAndAProgramThatCannotStartSaysSo) {
    ChildProcess::Options options;
    options.output = ChildProcess::Output::StandardError;
    options.input = "";
    auto passedOn = shell("echo to-standard-error", options);
    EXPECT_EQ(passedOn.status, 0);
    EXPECT_TRUE(passedOn.lines.empty());

    // Standard error into a file of its own, apart from the captured output.
    ChildProcess::Options apart;
    apart.standardErrorPath = TestTemporaryFolder::make("child") + "/errors.txt";
    auto split = shell("echo out; echo err >&2", apart);
    EXPECT_EQ(split.lines, std::vector<std::string>{"out"});
    EXPECT_EQ(FileSystem::readFile(apart.standardErrorPath), "err\n");

    // A child that reads none of a large input ends without stopping this process.
    options.input = std::string(1 << 20, 'x');
    EXPECT_EQ(shell("exec 0<&-; exit 0", options).status, 0);

    auto missing = ChildProcess::run({"/nonexistent/program"});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.status, -1);
}
