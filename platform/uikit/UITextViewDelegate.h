#pragma once

#include <optional>
#include <string>

#include "platform/foundation/NSRange.h"

class UITextView;

// The questions answer none when the delegate does not implement them; the text view then
// takes its own default (true).
class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;

    virtual std::optional<bool> textViewShouldBeginEditing(UITextView& textView) { return std::nullopt; }
    virtual std::optional<bool> textViewShouldEndEditing(UITextView& textView) { return std::nullopt; }
    virtual void textViewDidBeginEditing(UITextView& textView) {}
    virtual void textViewDidEndEditing(UITextView& textView) {}
    // Every change the user makes (typing, return, deleting, pasting, composing).
    virtual std::optional<bool> textViewShouldChangeTextInRange(UITextView& textView, NSRange range,
                                                                const std::string& replacementText) {
        return std::nullopt;
    }
    virtual void textViewDidChange(UITextView& textView) {}
    virtual void textViewDidChangeSelection(UITextView& textView) {}
};
