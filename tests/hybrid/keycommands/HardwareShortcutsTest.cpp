/*
 * Drives the shared shortcut registry with real key commands and reads which blocks ran from the
 * strings they push into calls. Presses go in directly through handleKeyCommand first, then
 * through a view controller that offers the registry's commands and passes a chosen one back. The
 * registry outlives a single test, so it is emptied both before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/keycommands/HardwareShortcuts.h"
#include "app/hybrid/keycommands/HardwareShortcutsViewController.h"

class HardwareShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override { registry().resetKeyCommands(); }
    void TearDown() override { registry().resetKeyCommands(); }
    static HardwareShortcuts& registry() { return HardwareShortcuts::sharedInstance(); }
    // A block that notes its tag with the pressed input.
    HardwareShortcut::Block note(const std::string& tag) {
        // The block holds a bare this, so it must not stay registered once the fixture is gone;
        // the reset in TearDown sees to that.
        return [this, tag](const std::shared_ptr<UIKeyCommand>& command) {
            calls.push_back(tag + " " + command->input());
        };
    }
    void press(const std::string& input, UIKeyModifierFlags flags) {
        registry().handleKeyCommand(UIKeyCommand::keyCommandWithInput(input, flags, "pressed:"));
    }
    std::vector<std::string> calls;
};

TEST_F(HardwareShortcutsTest, OneShortcutPerInputAndFlagsMatchedExactly) {
    const UIKeyModifierFlags controlCommand = UIKeyModifierControl | UIKeyModifierCommand;
    // The second "k" replaces the first because input and flags are equal, while "K" counts as a
    // different input. Four registrations therefore leave three entries.
    registry().registerKeyCommand("k", UIKeyModifierCommand, note("first"));
    registry().registerKeyCommand("k", UIKeyModifierCommand, note("later"));
    registry().registerKeyCommand("K", UIKeyModifierCommand, note("capital"));
    registry().registerKeyCommand("j", controlCommand, note("j"));
    ASSERT_EQ(registry().commands().size(), 3u);

    struct Press {
        const char* input;
        UIKeyModifierFlags flags;
        std::vector<std::string> calls;
    };
    // Flags must be equal, not merely contained: Command plus caps lock does not run the Command
    // shortcut, and a missing or extra modifier leaves calls empty.
    const Press presses[] = {
        {"k", UIKeyModifierCommand, {"later k"}},
        {"K", UIKeyModifierCommand, {"capital K"}},
        {"k", 0, {}},
        {"k", UIKeyModifierCommand | UIKeyModifierAlphaShift, {}},
        {"j", controlCommand, {"j j"}},
        {"j", UIKeyModifierCommand, {}},
        {"j", controlCommand | UIKeyModifierShift, {}},
    };
    for (const Press& p : presses) {
        calls.clear();
        press(p.input, p.flags);
        EXPECT_EQ(calls, p.calls) << p.input << " " << p.flags;
    }

    // The page of the new app offers the same commands and hands a press back.
    auto page = std::make_shared<HardwareShortcutsViewController>();
    auto offered = page->keyCommands();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0]->action(), "handleKeyCommand:");
    calls.clear();
    // Index 2 is "j", the last one registered. The page answers as target itself, and performing
    // the action on it must reach the block.
    auto target = page->targetForAction("handleKeyCommand:", offered[2]);
    ASSERT_EQ(target, page);
    target->performAction("handleKeyCommand:", offered[2]);
    EXPECT_EQ(calls, (std::vector<std::string>{"j j"}));

    // Removing "k" leaves two of the three; "q" was never registered, and removing it changes
    // nothing.
    registry().unregisterKeyCommand("k", UIKeyModifierCommand);
    registry().unregisterKeyCommand("q", 0);
    EXPECT_EQ(registry().commands().size(), 2u);
    // A block may empty the registry while a press is handled.
    registry().registerKeyCommand(
        "r", 0, [](const auto&) { HardwareShortcuts::sharedInstance().resetKeyCommands(); });
    // The running block removes its own entry, so handleKeyCommand must finish without relying on
    // that entry still being in the registry.
    press("r", 0);
    EXPECT_TRUE(registry().commands().empty());
}
