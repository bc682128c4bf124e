/*
 * Shows a placeholder by putting it into the text view as real text, and hides that from callers:
 * text() is empty while isDisplayingPlaceholder_ is set. The view acts as its own delegate, does
 * its bookkeeping and passes the messages on to the external one. An accepted edit is remembered
 * in textViewShouldChangeTextInRange; textViewDidChange uses it to follow the placeholder's words
 * through the edit, cuts them out and keeps what the user entered. Code in here calls the
 * UITextView versions of text, setText and setTextColor when it means the real content.
 */
#include "app/uikit/UITextViewEnhanced.h"

#include <algorithm>
#include <vector>

#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/UIColor.h"

UITextViewEnhanced::UITextViewEnhanced() : placeholderColor_(UIColorTallyvane::textSupporting()) {}

UITextViewEnhanced::UITextViewEnhanced(const CGRect& frame)
    : UITextView(frame), placeholderColor_(UIColorTallyvane::textSupporting()) {}

std::shared_ptr<UITextViewDelegate> UITextViewEnhanced::messageDelegate() const {
    // Needs the view to be owned by a shared_ptr; the const cast is there because this getter is
    // const while a delegate must be mutable.
    return std::const_pointer_cast<UITextViewEnhanced>(sharedFromThis<UITextViewEnhanced>());
}

void UITextViewEnhanced::setPlaceholderColor(std::shared_ptr<UIColor> color) {
    placeholderColor_ = std::move(color);
    if (isDisplayingPlaceholder_) UITextView::setTextColor(placeholderColor_);
}

void UITextViewEnhanced::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    if (UITextView::text().empty()) showPlaceholder(true);
}

void UITextViewEnhanced::showPlaceholder(bool show) {
    if (show) {
        UITextView::setText(placeholder_.value_or(""));
        // Ranges count UTF-16 units, not bytes of the string: "é" is one unit but two bytes in
        // UTF-8.
        placeholderRanges_ = {NSRange{0, UITextEditingState::utf16Length(placeholder_.value_or(""))}};
        setSelectedRange(NSRange{0, 0});
        // Set through the base class, since the override would store the placeholder colour as the
        // user's text colour.
        UITextView::setTextColor(placeholderColor_);
        isDisplayingPlaceholder_ = true;
    } else {
        // None is the platform's default text colour.
        UITextView::setTextColor(backupTextColor_);
        isDisplayingPlaceholder_ = false;
    }
}

std::optional<bool> UITextViewEnhanced::textViewShouldBeginEditing(UITextView&) {
    auto listener = externalDelegate();
    // No delegate, or one that gives no answer, counts as no here; for text changes below, both
    // count as yes.
    if (!listener) return false;
    return listener->textViewShouldBeginEditing(*this).value_or(false);
}

std::optional<bool> UITextViewEnhanced::textViewShouldChangeTextInRange(UITextView& textView, NSRange range,
                                                                        const std::string& replacementText) {
    auto listener = externalDelegate();
    bool accepted =
        listener ? listener->textViewShouldChangeTextInRange(textView, range, replacementText).value_or(true)
                 : true;
    // Remembered for the did-change that follows when the edit goes in.
    if (accepted) pendingEdit_ = PendingEdit{range, UITextEditingState::utf16Length(replacementText)};
    return accepted;
}

void UITextViewEnhanced::textViewDidBeginEditing(UITextView&) {
    if (auto listener = externalDelegate()) listener->textViewDidBeginEditing(*this);
}

// Maps the placeholder's ranges from before an edit to after it. With "Message" as {0, 7},
// inserting two units at 3 splits it into {0, 3} and {5, 4}; replacing {2, 3} by one unit leaves
// {0, 2} and {3, 2}.
void UITextViewEnhanced::movePlaceholderRanges(NSRange range, std::size_t inserted) {
    std::vector<NSRange> moved;
    for (const NSRange& words : placeholderRanges_) {
        if (words.end() <= range.location) {
            moved.push_back(words);
        } else if (words.location >= range.end()) {
            // Subtracting first cannot wrap below zero, because the location is at least
            // range.end() and so at least range.length.
            moved.push_back(NSRange{words.location - range.length + inserted, words.length});
        } else {
            if (words.location < range.location)
                moved.push_back(NSRange{words.location, range.location - words.location});
            if (words.end() > range.end())
                moved.push_back(NSRange{range.location + inserted, words.end() - range.end()});
        }
    }
    placeholderRanges_ = std::move(moved);
}

void UITextViewEnhanced::textViewDidChange(UITextView&) {
    // Only the placeholder's own words are removed below, never the same words typed or
    // pasted by the user: follow them through the edit that just went in.
    if (pendingEdit_ && isDisplayingPlaceholder_)
        movePlaceholderRanges(pendingEdit_->range, pendingEdit_->inserted);
    // Cleared even when it was not used, so that one edit is never applied to a later change.
    pendingEdit_.reset();
    bool empty = !isDisplayingPlaceholder_ && UITextView::text().empty();
    if (empty) {
        showPlaceholder(true);
    } else if (isDisplayingPlaceholder_) {
        std::string typed = UITextView::text();
        std::size_t caret = selectedRange().location;
        std::size_t caretShift = 0;
        // Goes from back to front so that a removal does not shift the ranges still to come. In
        // "Mesxxsage" with the caret at 5, {5, 4} goes first without moving the caret, then {0, 3}
        // shifts it by 3, leaving "xx" with the caret at 2.
        for (auto words = placeholderRanges_.rbegin(); words != placeholderRanges_.rend(); ++words) {
            typed = UITextEditingState::replacing(typed, *words, "");
            if (caret > words->location) caretShift += std::min(caret - words->location, words->length);
        }
        UITextView::setText(typed);
        setSelectedRange(NSRange{caret - caretShift, 0});
        placeholderRanges_.clear();
        showPlaceholder(false);
    }
    if (auto listener = externalDelegate()) listener->textViewDidChange(*this);
}

void UITextViewEnhanced::textViewDidEndEditing(UITextView&) {
    if (auto listener = externalDelegate()) listener->textViewDidEndEditing(*this);
}

// Returns the view itself, not the object given to setDelegate, which is kept separately.
std::shared_ptr<UITextViewDelegate> UITextViewEnhanced::delegate() const {
    return messageDelegate();
}

void UITextViewEnhanced::setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) {
    externalDelegate_ = delegate;
}

std::string UITextViewEnhanced::text() const {
    return isDisplayingPlaceholder_ ? std::string() : UITextView::text();
}

std::string UITextViewEnhanced::defaultAccessibilityLabel() const {
    std::string shown = text();
    return shown.empty() ? placeholder_.value_or("") : shown;
}

void UITextViewEnhanced::setText(std::string text) {
    UITextView::setText(std::move(text));
    // The argument has been moved from, and text() would report empty while the placeholder flag
    // is still set, so the real content is read back.
    if (!UITextView::text().empty()) {
        showPlaceholder(false);
    } else if (isDisplayingPlaceholder_) {
        // The placeholder's words are no longer in the view; stale ranges would make the next
        // change cut out the user's own characters.
        placeholderRanges_.clear();
    }
}

void UITextViewEnhanced::setTextColor(std::shared_ptr<UIColor> color) {
    backupTextColor_ = std::move(color);
    // While the placeholder shows, the colour is only remembered; showPlaceholder(false) applies
    // it.
    if (!isDisplayingPlaceholder_) UITextView::setTextColor(backupTextColor_);
}

void UITextViewEnhanced::setMarkedText(const std::string& markedText, NSRange selectedRange) {
    UITextView::setMarkedText(markedText, isDisplayingPlaceholder_ ? NSRange{0, 0} : selectedRange);
}

UITextPosition UITextViewEnhanced::closestPositionToPoint(CGPoint point) const {
    // Keeps the caret in front of the placeholder wherever the user taps, since its words are not
    // text to be edited.
    return isDisplayingPlaceholder_ ? beginningOfDocument() : UITextView::closestPositionToPoint(point);
}

UITextPosition UITextViewEnhanced::closestPositionToPointWithinRange(CGPoint point, NSRange range) const {
    return isDisplayingPlaceholder_ ? beginningOfDocument()
                                    : UITextView::closestPositionToPointWithinRange(point, range);
}

bool UITextViewEnhanced::canPerformAction(const std::string& action,
                                          const std::shared_ptr<NSObject>& sender) const {
    // Copying or selecting would act on the placeholder's words, so paste alone gets through, and
    // the base class still decides on that.
    if (isDisplayingPlaceholder_ && action != "paste:") return false;
    return UITextView::canPerformAction(action, sender);
}

std::shared_ptr<UIResponder> UITextViewEnhanced::targetForAction(const std::string& action,
                                                                 const std::shared_ptr<NSObject>& sender) {
    // Merely looking up the target for this action ends editing; null then leaves no target to
    // send it to.
    if (action == "resignFirstResponder") {
        resignFirstResponder();
        return nullptr;
    }
    return UITextView::targetForAction(action, sender);
}
