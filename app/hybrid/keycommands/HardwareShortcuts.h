#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/keycommands/HardwareShortcut.h"
#include "platform/foundation/NSObject.h"

// The process-wide registry of hardware-keyboard shortcuts: at most one per input and flags.
// It offers them as key commands whose action is "handleKeyCommand:" and calls the block of
// every shortcut that a pressed command matches. Main thread only.
class HardwareShortcuts : public NSObject {
public:
    static constexpr const char* kHandleKeyCommandAction = "handleKeyCommand:";

    static HardwareShortcuts& sharedInstance();

    // Replaces a shortcut of the same input and flags.
    void registerKeyCommand(const std::string& input, UIKeyModifierFlags modifierFlags,
                            HardwareShortcut::Block action);
    void unregisterKeyCommand(const std::string& input, UIKeyModifierFlags modifierFlags);
    void resetKeyCommands();

    std::vector<std::shared_ptr<UIKeyCommand>> keyCommands() const;
    void handleKeyCommand(const std::shared_ptr<UIKeyCommand>& keyCommand) const;

    const std::vector<std::shared_ptr<HardwareShortcut>>& commands() const { return commands_; }
    void setCommands(std::vector<std::shared_ptr<HardwareShortcut>> commands) {
        commands_ = std::move(commands);
    }

private:
    HardwareShortcuts() = default;

    std::vector<std::shared_ptr<HardwareShortcut>> commands_;
};
