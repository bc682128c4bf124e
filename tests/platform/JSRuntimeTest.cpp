#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/jshost/JSRuntime.h"
#include "platform/jshost/JSRuntimeFactory.h"
#include "tests/support/ProgramFaultRecorder.h"

// The platform alone has no script engine: the runtime library makes the runtimes when it loads.
TEST(JSRuntimeTest, WithoutAnEngineNoRuntimeIsMadeAndTheFaultIsReported) {
    ProgramFaultRecorder recorder;
    JSRuntimeFactory::setShared(nullptr);  // found unset afresh, whatever ran before
    EXPECT_EQ(JSRuntime::make(), nullptr);
    EXPECT_EQ(JSRuntime::make(JSRuntime::Threading::AnyThread), nullptr);
    EXPECT_EQ(recorder.faults(), std::vector<std::string>{"Nothing implements JSRuntimeFactory: the library "
                                                          "that sets it is not loaded, so its callers get no "
                                                          "answer"});
}
