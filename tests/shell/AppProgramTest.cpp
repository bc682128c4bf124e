// The built program, run as a user runs it: launched, driven by an events file and left to end
// once idle. Under the sanitizer build the whole run, exit handlers included, is checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/foundation/ChildProcess.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
std::string example(const std::string& name) {
    return std::string(TALLYVANE_TEST_FIXTURES) + "/../../examples/classic" + name;
}

bool holds(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
}  // namespace

TEST(AppProgramTest, OpeningTheNewAppAndExitingWhenIdleEndsCleanly) {
    // The objects the new app's host holds are released while the process ends.
    ChildProcess::Result run =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", TestTemporaryFolder::make("home"), "--scripts",
                           example(""), "--events", example("/open-new-app.events"), "--exit-when-idle"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(holds(run.lines, "NewTallyvane bundle loaded"));
    EXPECT_TRUE(holds(run.lines, "RCTRootView #NewTallyvane"));
}
