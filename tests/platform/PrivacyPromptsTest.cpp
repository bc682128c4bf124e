#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/PrivacyPrompts.h"
#include "platform/foundation/RunLoop.h"

namespace {
class PrivacyPromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::main().useVirtualClock();
        PrivacyPrompts::reset();
    }
    void TearDown() override {
        PrivacyPrompts::reset();
        RunLoop::main().runUntilIdle();
    }
};
}  // namespace

// While the answer is being handed on, the prompt still asks: a request made meanwhile waits
// for that answer instead of finding neither a prompt nor an answer and asking the user a second
// time (PermissionRequestsTest makes such requests from other threads). Then the next prompt
// comes in front.
TEST_F(PrivacyPromptsTest, APromptStillAsksWhileItsAnswerIsHandedOnThenTheNextComes) {
    std::vector<std::string> seen;
    PrivacyPrompts::ask({"camera", "Camera?", "", {"Don't Allow", "OK"}, [&seen](std::size_t button) {
                             seen.push_back("camera " + std::to_string(button) + " asking " +
                                            (PrivacyPrompts::isAsking("camera") ? "yes" : "no"));
                         }});
    PrivacyPrompts::ask({"contacts", "Contacts?", "", {"Don't Allow", "OK"}, [&seen](std::size_t button) {
                             seen.push_back("contacts " + std::to_string(button));
                         }});
    ASSERT_TRUE(PrivacyPrompts::isShowing("camera"));

    ASSERT_TRUE(PrivacyPrompts::answer("camera", "OK"));
    EXPECT_FALSE(PrivacyPrompts::isAsking("camera"));
    EXPECT_TRUE(PrivacyPrompts::isShowing("contacts"));
    ASSERT_TRUE(PrivacyPrompts::answer("contacts", "Don't Allow"));
    EXPECT_EQ(seen, (std::vector<std::string>{"camera 1 asking yes", "contacts 0"}));
    EXPECT_FALSE(PrivacyPrompts::shownPrompt());
}
