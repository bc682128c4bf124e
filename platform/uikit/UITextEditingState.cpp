/*
 * Keeps the text as UTF-8 but does its range work on a UTF-16 copy made with ICU. An operation
 * converts the text, clamps the range to whole characters, then measures or edits and converts
 * back, so its cost grows with the whole text. Changing the text resets the selection to a caret
 * and drops the marked range, which is why markInsertedText comes after replace.
 */
#include "platform/uikit/UITextEditingState.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {
icu::UnicodeString units(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Inside the text, and never between the two halves of a surrogate pair: a caret there moves
// before the pair, a range grows to take the whole pair.
NSRange clampTo(NSRange range, const icu::UnicodeString& all) {
    std::size_t length = std::size_t(all.length());
    std::size_t location = std::min(range.location, length);
    // The length is limited to what remains, which avoids overflow from adding a huge length to
    // the location. In a text of 5 units, {3, 100} ends at 5.
    std::size_t end = location + std::min(range.length, length - location);
    // In a text of one letter and a surrogate pair at units 1 and 2, a caret at 2 moves to 1, and
    // {2, 1} grows to {1, 2}.
    std::size_t start = location < length ? std::size_t(all.getChar32Start(int32_t(location))) : length;
    if (end == location) return NSRange{start, 0};
    end = std::size_t(all.getChar32Limit(int32_t(end)));
    return NSRange{start, end - start};
}
}  // namespace

void UITextEditingState::setText(std::string text) {
    text_ = std::move(text);
    // length() reads the new text, so the assignment above has to come first.
    selectedRange_ = NSRange{length(), 0};
    markedRange_.reset();
}

std::size_t UITextEditingState::length() const {
    return utf16Length(text_);
}

void UITextEditingState::setSelectedRange(NSRange range) {
    selectedRange_ = clamp(range);
}

NSRange UITextEditingState::clamp(NSRange range) const {
    return clampTo(range, units(text_));
}

NSRange UITextEditingState::backwardDeletionRange() const {
    icu::UnicodeString all = units(text_);
    NSRange range = clampTo(insertionRange(), all);
    if (range.length > 0 || range.location == 0) return range;
    // What the user sees as one character goes as one: an emoji with its modifiers, a flag, a
    // letter with its accents.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    int32_t start = -1;
    if (U_SUCCESS(status)) {
        characters->setText(all);
        // For an "e" followed by a combining accent with the caret at 2, the boundary before it is
        // 0, so both units go.
        start = characters->preceding(int32_t(range.location));
    }
    // Without an iterator or a boundary, the step back is one code point, which still keeps a
    // surrogate pair whole.
    if (start < 0) start = all.moveIndex32(int32_t(range.location), -1);
    return NSRange{std::size_t(start), range.location - std::size_t(start)};
}

void UITextEditingState::replace(NSRange range, const std::string& replacement) {
    // Clamping first lets the edit and the caret share one location. Replacing {1, 3} of "hello"
    // with "ipp" gives "hippo" and a caret at 4.
    range = clamp(range);
    text_ = replacing(text_, range, replacement);
    selectedRange_ = NSRange{range.location + utf16Length(replacement), 0};
    markedRange_.reset();
}

std::size_t UITextEditingState::utf16Length(const std::string& text) {
    return std::size_t(units(text).length());
}

std::string UITextEditingState::substring(const std::string& text, NSRange range) {
    icu::UnicodeString all = units(text);
    range = clampTo(range, all);
    // The temporary substring refers to the buffer of all without copying it, so it must be
    // converted while all is alive.
    return utf8(all.tempSubString(int32_t(range.location), int32_t(range.length)));
}

std::string UITextEditingState::replacing(const std::string& text, NSRange range,
                                          const std::string& replacement) {
    icu::UnicodeString all = units(text);
    range = clampTo(range, all);
    all.replace(int32_t(range.location), int32_t(range.length), units(replacement));
    return utf8(all);
}

void UITextEditingState::markInsertedText(std::size_t location, const std::string& markedText,
                                          NSRange selectedRange) {
    NSRange marked{location, utf16Length(markedText)};
    markedRange_ = marked;
    // The given selection counts from the start of the marked text: with location 3, {2, 0} puts
    // the caret at 5. Clamping is against the whole text, not the marked part.
    setSelectedRange(NSRange{marked.location + selectedRange.location, selectedRange.length});
}
