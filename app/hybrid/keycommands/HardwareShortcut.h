#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/UIKeyCommand.h"

// One shortcut of the registry: a key input with its exact modifier flags and what to do when
// it is pressed. Shared, not copied: apart from its block it never changes.
class HardwareShortcut : public NSObject {
public:
    using Block = std::function<void(const std::shared_ptr<UIKeyCommand>& keyCommand)>;

    HardwareShortcut(std::string input, UIKeyModifierFlags modifierFlags, Block block);

    // Same characters (letter case counts) and the very same flags: no masking, no subsets.
    bool matchesInput(const std::string& input, UIKeyModifierFlags modifierFlags) const;
    bool matchesInput(const UIKeyCommand& keyCommand) const;

    const std::string& input() const { return input_; }
    UIKeyModifierFlags modifierFlags() const { return modifierFlags_; }
    const Block& block() const { return block_; }
    void setBlock(Block block) { block_ = std::move(block); }

private:
    std::string input_;
    UIKeyModifierFlags modifierFlags_;
    Block block_;
};
