#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

// Modifier keys held with a hardware key, as bits.
using UIKeyModifierFlags = std::int64_t;
inline constexpr UIKeyModifierFlags UIKeyModifierAlphaShift = 1 << 16;  // caps lock
inline constexpr UIKeyModifierFlags UIKeyModifierShift = 1 << 17;
inline constexpr UIKeyModifierFlags UIKeyModifierControl = 1 << 18;
inline constexpr UIKeyModifierFlags UIKeyModifierAlternate = 1 << 19;  // option
inline constexpr UIKeyModifierFlags UIKeyModifierCommand = 1 << 20;
inline constexpr UIKeyModifierFlags UIKeyModifierNumericPad = 1 << 21;

// Inputs of the keys that type no character.
inline constexpr const char* UIKeyInputUpArrow = "UIKeyInputUpArrow";
inline constexpr const char* UIKeyInputDownArrow = "UIKeyInputDownArrow";
inline constexpr const char* UIKeyInputLeftArrow = "UIKeyInputLeftArrow";
inline constexpr const char* UIKeyInputRightArrow = "UIKeyInputRightArrow";
inline constexpr const char* UIKeyInputEscape = "UIKeyInputEscape";

// A hardware-keyboard shortcut that a responder offers: a key input with its modifier flags
// and the action sent along the responder chain, with the command as sender, when it is
// pressed. Immutable.
class UIKeyCommand : public NSObject {
public:
    UIKeyCommand(std::string input, UIKeyModifierFlags modifierFlags, std::string action)
        : input_(std::move(input)), modifierFlags_(modifierFlags), action_(std::move(action)) {}

    static std::shared_ptr<UIKeyCommand> keyCommandWithInput(std::string input,
                                                             UIKeyModifierFlags modifierFlags,
                                                             std::string action) {
        return std::make_shared<UIKeyCommand>(std::move(input), modifierFlags, std::move(action));
    }

    const std::string& input() const { return input_; }
    UIKeyModifierFlags modifierFlags() const { return modifierFlags_; }
    const std::string& action() const { return action_; }

private:
    std::string input_;
    UIKeyModifierFlags modifierFlags_;
    std::string action_;
};
