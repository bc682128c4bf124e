#include <memory>
#include <string>
#include <vector>

#include "platform/contacts/CNContactStore.h"
#include "platform/uikit/UIKeyCommand.h"
#include "platform/uikit/UITextField.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Offers key commands; "press:" records which controller performed it and with which input.
class ShortcutController : public UIViewController {
public:
    ShortcutController(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}

    std::vector<std::shared_ptr<UIKeyCommand>> keyCommands() const override { return commands; }
    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>&) const override {
        return action == "press:";
    }
    bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) override {
        auto command = std::dynamic_pointer_cast<UIKeyCommand>(sender);
        journal_->push_back(name_ + " " + action + " " + (command ? command->input() : "?"));
        return true;
    }

    std::vector<std::shared_ptr<UIKeyCommand>> commands;

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
};
}  // namespace

using KeyCommandDriverTest = ViewLayerTest;

TEST_F(KeyCommandDriverTest, APressFindsTheFirstExactlyMatchingCommandAlongTheResponderChain) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto root = std::make_shared<ShortcutController>("root", journal);
    root->commands = {UIKeyCommand::keyCommandWithInput("k", UIKeyModifierCommand, "press:"),
                      UIKeyCommand::keyCommandWithInput(UIKeyInputEscape, 0, "press:")};
    auto window = showWindow(root);

    // Nothing is first responder: the walk starts at the top-most controller. Flags are
    // compared whole and inputs with their case.
    EXPECT_TRUE(AppDriver::pressKeys(UIKeyInputEscape, 0));
    EXPECT_TRUE(AppDriver::pressKeys("k", UIKeyModifierCommand));
    EXPECT_FALSE(AppDriver::pressKeys("k", UIKeyModifierCommand | UIKeyModifierControl));
    EXPECT_FALSE(AppDriver::pressKeys("k", 0));
    EXPECT_FALSE(AppDriver::pressKeys("K", UIKeyModifierCommand));
    EXPECT_EQ(*journal, (std::vector<std::string>{"root press: UIKeyInputEscape", "root press: k"}));

    auto presented = std::make_shared<ShortcutController>("presented", journal);
    presented->commands = {UIKeyCommand::keyCommandWithInput("k", UIKeyModifierCommand, "press:"),
                           UIKeyCommand::keyCommandWithInput("k", UIKeyModifierCommand, "other:"),
                           UIKeyCommand::keyCommandWithInput("j", 0, "unknown:")};
    root->presentViewController(presented, false, nullptr);
    RunLoop::main().runUntilIdle();
    journal->clear();
    EXPECT_TRUE(AppDriver::pressKeys("k", UIKeyModifierCommand));
    EXPECT_FALSE(AppDriver::pressKeys(UIKeyInputEscape, 0));  // the root is not in the chain

    // A first responder inside the presented page starts the walk; a command that nothing can
    // perform is taken and does nothing.
    auto field = std::make_shared<UITextField>(CGRect(0, 0, 100, 30));
    presented->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(AppDriver::pressKeys("k", UIKeyModifierCommand));
    EXPECT_TRUE(AppDriver::pressKeys("j", 0));
    EXPECT_EQ(*journal, (std::vector<std::string>{"presented press: k", "presented press: k"}));
}

// The system's permission prompt takes every key from the app under it: neither a key command of
// the page nor an input under the prompt hears the keys, the one the page focused after the
// prompt had come included; once it has gone, both do again.
TEST_F(KeyCommandDriverTest, UnderThePermissionPromptNoKeyReachesTheApp) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto root = std::make_shared<ShortcutController>("root", journal);
    root->commands = {UIKeyCommand::keyCommandWithInput("k", UIKeyModifierCommand, "press:")};
    auto window = showWindow(root);
    auto field = std::make_shared<UITextField>(CGRect(20, 100, 200, 30));
    root->view()->addSubview(field);
    CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::NotDetermined);
    CNContactStore().requestAccessForEntityType(CNEntityType::Contacts, nullptr);
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(CNContactStore::isShowingAccessPrompt());

    EXPECT_FALSE(AppDriver::pressKeys("k", UIKeyModifierCommand));
    field->becomeFirstResponder();
    EXPECT_FALSE(AppDriver::typeText("DW"));
    EXPECT_FALSE(AppDriver::pressReturn());
    EXPECT_FALSE(AppDriver::pressKeys("k", UIKeyModifierCommand));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(*journal, std::vector<std::string>{});

    CNContactStore::reset();
    EXPECT_TRUE(AppDriver::typeText("DW"));
    EXPECT_TRUE(AppDriver::pressKeys("k", UIKeyModifierCommand));
    EXPECT_EQ(field->text(), "DW");
    EXPECT_EQ(*journal, std::vector<std::string>{"root press: k"});
}
