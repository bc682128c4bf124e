#pragma once

#include <string>

#include "platform/foundation/NSRange.h"

// What the keyboard does to the text input that has the focus. Every change goes through the
// input's delegate question first, as typing on a device does.
class UIKeyInput {
public:
    virtual ~UIKeyInput() = default;

    virtual bool hasText() const = 0;
    // Replaces the marked text, else the selection; "\n" is the return key.
    virtual void insertText(const std::string& text) = 0;
    // The selection, else the character before the caret.
    virtual void deleteBackward() = 0;
    // Input-method composition: the marked text replaces the marked range (else the selection)
    // and stays marked; selectedRange is relative to the marked text.
    virtual void setMarkedText(const std::string& markedText, NSRange selectedRange) = 0;
    virtual void unmarkText() = 0;
};
