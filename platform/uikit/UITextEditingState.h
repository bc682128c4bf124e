#pragma once

#include <optional>
#include <string>

#include "platform/foundation/NSRange.h"

// The text of an input with its selection and marked range. Text is UTF-8; ranges are of its
// UTF-16 form, as the platform's are.
class UITextEditingState {
public:
    const std::string& text() const { return text_; }
    // Puts the caret at the end and drops the marked range.
    void setText(std::string text);
    std::size_t length() const;

    NSRange selectedRange() const { return selectedRange_; }
    void setSelectedRange(NSRange range);
    const std::optional<NSRange>& markedRange() const { return markedRange_; }
    void setMarkedRange(std::optional<NSRange> range) { markedRange_ = range; }

    // The range the next insertion replaces: the marked text, else the selection.
    NSRange insertionRange() const { return markedRange_ ? *markedRange_ : selectedRange_; }
    // The range a backward delete removes: the selection, else the whole character (grapheme
    // cluster) before the caret; empty when there is nothing before the caret.
    NSRange backwardDeletionRange() const;
    // Replaces the range (clamped) and puts the caret after the new text.
    void replace(NSRange range, const std::string& replacement);
    // After marked text was inserted at location: marks it and selects selectedRange inside it.
    void markInsertedText(std::size_t location, const std::string& markedText, NSRange selectedRange);
    // Inside the text and on whole characters: never between the halves of a surrogate pair.
    NSRange clamp(NSRange range) const;

    static std::size_t utf16Length(const std::string& text);
    static std::string substring(const std::string& text, NSRange range);
    static std::string replacing(const std::string& text, NSRange range, const std::string& replacement);

private:
    std::string text_;
    NSRange selectedRange_;
    std::optional<NSRange> markedRange_;
};
