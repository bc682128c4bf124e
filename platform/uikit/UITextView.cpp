#include "platform/uikit/UITextView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/TextLayout.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITextViewDelegate.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"

void UITextView::selectAll(const std::shared_ptr<NSObject>&) {
    editing_.setSelectedRange(NSRange{0, editing_.length()});
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    // Without a font of its own a text view draws in the system font at 12 points.
    std::shared_ptr<UIFont> font = font_ ? font_ : UIFont::systemFontOfSize(12);
    UIEdgeInsets inset = textContainerInset_;
    double width = std::max(1.0, size.width - inset.left - inset.right - 2 * lineFragmentPadding_);
    const std::string& shown = editing_.text();
    double textHeight = shown.empty()
                            ? font->lineHeight()
                            : TextLayout().boundingRect(shown, *font, width, maximumNumberOfLines_).height();
    return {size.width, std::ceil(textHeight + inset.top + inset.bottom)};
}

UITextPosition UITextView::closestPositionToPointWithinRange(CGPoint point, NSRange range) const {
    range = editing_.clamp(range);
    std::size_t offset = closestPositionToPoint(point).offset;
    return {std::clamp(offset, range.location, range.end())};
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder() || !window()) return false;
    auto delegate = messageDelegate();
    if (delegate && !delegate->textViewShouldBeginEditing(*this).value_or(true)) return false;
    if (!UIScrollView::becomeFirstResponder()) return false;
    if (delegate) delegate->textViewDidBeginEditing(*this);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return UIScrollView::resignFirstResponder();
    auto delegate = messageDelegate();
    if (delegate && !delegate->textViewShouldEndEditing(*this).value_or(true)) return false;
    if (!UIScrollView::resignFirstResponder()) return false;
    editing_.setMarkedRange(std::nullopt);
    if (delegate) delegate->textViewDidEndEditing(*this);
    return true;
}

bool UITextView::replace(NSRange range, const std::string& replacement) {
    range = editing_.clamp(range);
    auto delegate = messageDelegate();
    if (delegate && !delegate->textViewShouldChangeTextInRange(*this, range, replacement).value_or(true))
        return false;
    editing_.replace(range, replacement);
    attributedText_.reset();
    if (delegate) delegate->textViewDidChange(*this);
    return true;
}

void UITextView::insertText(const std::string& text) {
    replace(editing_.insertionRange(), text);
}

void UITextView::deleteBackward() {
    NSRange range = editing_.backwardDeletionRange();
    if (range.length == 0) return;
    replace(range, "");
}

void UITextView::setMarkedText(const std::string& markedText, NSRange selectedRange) {
    NSRange range = editing_.clamp(editing_.insertionRange());
    if (replace(range, markedText)) editing_.markInsertedText(range.location, markedText, selectedRange);
}

bool UITextView::canPerformAction(const std::string& action, const std::shared_ptr<NSObject>&) const {
    NSRange selection = editing_.selectedRange();
    bool editing = isFirstResponder();
    if (action == "copy:") return selection.length > 0;
    if (action == "cut:") return selection.length > 0 && editable_ && editing;
    if (action == "paste:") return editable_ && editing && UIPasteboard::generalPasteboard().hasStrings();
    if (action == "select:" || action == "selectAll:")
        return hasText() && selection.length < editing_.length();
    return false;
}

bool UITextView::performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) {
    NSRange selection = editing_.selectedRange();
    if (action == "copy:" || action == "cut:") {
        UIPasteboard::generalPasteboard().setString(
            UITextEditingState::substring(editing_.text(), selection));
        if (action == "cut:") replace(selection, "");
        return true;
    }
    if (action == "paste:") {
        if (auto pasted = UIPasteboard::generalPasteboard().string())
            replace(editing_.insertionRange(), *pasted);
        return true;
    }
    if (action == "select:" || action == "selectAll:") {
        selectAll(sender);
        return true;
    }
    return false;
}

void UITextView::touchesEnded(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !touches.front()) return;
    CGPoint point = touches.front()->locationInView(sharedFromThis<UIView>());
    if (!becomeFirstResponder()) return;
    setSelectedRange(NSRange{closestPositionToPoint(point).offset, 0});
}

std::optional<std::string> UITextView::viewTreeDumpText() const {
    if (!editing_.text().empty()) return editing_.text();
    return std::nullopt;
}
