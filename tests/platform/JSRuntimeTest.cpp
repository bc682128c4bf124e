#include <gtest/gtest.h>

#include "platform/foundation/SystemLog.h"
#include "platform/jshost/JSRuntime.h"

// The platform alone has no script engine: the runtime library hands one over when it loads.
TEST(JSRuntimeTest, WithoutAnEngineHandedOverNoRuntimeIsMadeAndTheSystemLogSaysSo) {
    SystemLog::setEchoToStandardError(false);
    SystemLog::clear();
    EXPECT_EQ(JSRuntime::make(), nullptr);
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"Nothing implements JSRuntime: no script engine was "
                                       "handed over at start-up, so no runtime is made"});
    SystemLog::setEchoToStandardError(true);
}
