#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/RunLoop.h"

namespace {
class PermissionPromptQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::main().useVirtualClock();
        PermissionPrompts::reset();
    }
    void TearDown() override {
        PermissionPrompts::reset();
        RunLoop::main().runUntilIdle();
    }
};
}  // namespace

// While the answer is being handed on, the prompt still asks: a request made meanwhile waits
// for that answer instead of finding neither a prompt nor an answer and asking the user a second
// time (PermissionRequestsTest makes such requests from other threads). Then the next prompt
// comes in front.
TEST_F(PermissionPromptQueueTest, APromptStillAsksWhileItsAnswerIsHandedOnThenTheNextComes) {
    std::vector<std::string> seen;
    PermissionPrompts::ask({"camera", "Camera?", "", {"Don't Allow", "OK"}, [&seen](std::size_t button) {
                                seen.push_back("camera " + std::to_string(button) + " asking " +
                                               (PermissionPrompts::isAsking("camera") ? "yes" : "no"));
                            }});
    PermissionPrompts::ask({"contacts", "Contacts?", "", {"Don't Allow", "OK"}, [&seen](std::size_t button) {
                                seen.push_back("contacts " + std::to_string(button));
                            }});
    ASSERT_TRUE(PermissionPrompts::isShowing("camera"));

    ASSERT_TRUE(PermissionPrompts::answer("camera", "OK"));
    EXPECT_FALSE(PermissionPrompts::isAsking("camera"));
    EXPECT_TRUE(PermissionPrompts::isShowing("contacts"));
    ASSERT_TRUE(PermissionPrompts::answer("contacts", "Don't Allow"));
    EXPECT_EQ(seen, (std::vector<std::string>{"camera 1 asking yes", "contacts 0"}));
    EXPECT_FALSE(PermissionPrompts::shownPrompt());
}
