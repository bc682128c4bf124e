/*
 * Holds a key input, its flags and a block, and decides whether a pressed key is this one. The
 * UIKeyCommand overload unpacks the command and asks the other overload, so both follow one rule.
 */
#include "app/hybrid/keycommands/HardwareShortcut.h"

HardwareShortcut::HardwareShortcut(std::string input, UIKeyModifierFlags modifierFlags, Block block)
    : input_(std::move(input)), modifierFlags_(modifierFlags), block_(std::move(block)) {}

bool HardwareShortcut::matchesInput(const std::string& input, UIKeyModifierFlags modifierFlags) const {
    return input_ == input && modifierFlags_ == modifierFlags;
}

bool HardwareShortcut::matchesInput(const UIKeyCommand& keyCommand) const {
    return matchesInput(keyCommand.input(), keyCommand.modifierFlags());
}
