/*
 * Keeps the shortcuts in one list in order of registration. Registering, unregistering and
 * resetting change that list on the main thread; keyCommands turns it into key commands, and
 * handleKeyCommand takes a pressed one back to the matching blocks.
 */
#include "app/hybrid/keycommands/HardwareShortcuts.h"

#include <algorithm>

#include "platform/uikit/UIKitThread.h"

HardwareShortcuts& HardwareShortcuts::sharedInstance() {
    // Never deleted, so the registry stays usable while other statics are destroyed at exit.
    static HardwareShortcuts* registry = new HardwareShortcuts();
    return *registry;
}

void HardwareShortcuts::registerKeyCommand(const std::string& input, UIKeyModifierFlags modifierFlags,
                                           HardwareShortcut::Block action) {
    UIKIT_ASSERT_MAIN_THREAD();
    // Removing first keeps the pair unique; the replacement goes to the end of the list.
    unregisterKeyCommand(input, modifierFlags);
    commands_.push_back(std::make_shared<HardwareShortcut>(input, modifierFlags, std::move(action)));
}

void HardwareShortcuts::unregisterKeyCommand(const std::string& input, UIKeyModifierFlags modifierFlags) {
    UIKIT_ASSERT_MAIN_THREAD();
    std::erase_if(commands_,
                  [&](const auto& shortcut) { return shortcut->matchesInput(input, modifierFlags); });
}

void HardwareShortcuts::resetKeyCommands() {
    UIKIT_ASSERT_MAIN_THREAD();
    commands_.clear();
}

std::vector<std::shared_ptr<UIKeyCommand>> HardwareShortcuts::keyCommands() const {
    std::vector<std::shared_ptr<UIKeyCommand>> keyCommands;
    for (const auto& shortcut : commands_) {
        // The commands share one action, so input and flags are what lead a press back to its
        // shortcut.
        keyCommands.push_back(UIKeyCommand::keyCommandWithInput(shortcut->input(), shortcut->modifierFlags(),
                                                                kHandleKeyCommandAction));
    }
    return keyCommands;
}

void HardwareShortcuts::handleKeyCommand(const std::shared_ptr<UIKeyCommand>& keyCommand) const {
    if (!keyCommand) return;
    // A block may change the registry.
    auto snapshot = commands_;
    // A shortcut that a block removes stays alive in the copy and can still run in this pass; one
    // that is added waits for the next press.
    for (const auto& shortcut : snapshot) {
        if (shortcut->matchesInput(*keyCommand) && shortcut->block()) shortcut->block()(keyCommand);
    }
}
