/*
 * Replaces text through the base class, then reports the replacement to the delegate as a range in
 * the new text and a difference in length.
 */
#include "platform/uikit/NSTextStorage.h"

void NSTextStorage::setAttributedString(const NSMutableAttributedString& text) {
    // Read before the replacement, because the difference is measured against it: 10 characters
    // replaced by 4 report the range {0, 4} and a change of -6.
    std::size_t before = length();
    NSMutableAttributedString::replaceCharactersInRange(NSRange{0, before}, text);
    edited(NSTextStorageEditedCharacters | NSTextStorageEditedAttributes, NSRange{0, length()},
           std::ptrdiff_t(length()) - std::ptrdiff_t(before));
}

void NSTextStorage::replaceCharactersInRange(NSRange range, const NSMutableAttributedString& replacement) {
    std::size_t before = length();
    NSMutableAttributedString::replaceCharactersInRange(range, replacement);
    edited(NSTextStorageEditedCharacters | NSTextStorageEditedAttributes,
           NSRange{std::min(range.location, length()), replacement.length()},
           std::ptrdiff_t(length()) - std::ptrdiff_t(before));
}

void NSTextStorage::edited(unsigned editedMask, NSRange range, std::ptrdiff_t changeInLength) {
    // A delegate that edits again while told is not told a second time.
    if (processing_) return;
    // The strong reference keeps the delegate alive until its callback has returned.
    auto delegate = delegate_.lock();
    if (!delegate) return;
    processing_ = true;
    delegate->textStorageDidProcessEditing(*this, editedMask, range, changeInLength);
    processing_ = false;
}
