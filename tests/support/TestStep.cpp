/*
 * Starts the running program again through /proc/self/exe with a filter for one disabled test, and
 * turns the child's output and exit into a Result.
 */
#include "tests/support/TestStep.h"

#include <algorithm>

#include "platform/foundation/ChildProcess.h"

TestStep::Result TestStep::run(const std::string& suite, const std::string& step,
                               std::vector<std::string> extraEnvironment) {
    std::string name = suite + ".DISABLED_" + step;
    ChildProcess::Result child =
        ChildProcess::run({"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=" + name},
                          std::move(extraEnvironment));
    Result result;
    // GoogleTest prints this line before the test's body, so a step that crashes later still
    // counts as run.
    result.ran = std::any_of(child.lines.begin(), child.lines.end(),
                             [&](const std::string& line) { return line == "[ RUN      ] " + name; });
    result.status = child.status;
    result.signal = child.signal;
    return result;
}
