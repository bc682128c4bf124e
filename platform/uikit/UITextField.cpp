#include "platform/uikit/UITextField.h"

#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"

// A hidden field still takes the focus, as on a device.
bool UITextField::canBecomeFirstResponder() const {
    return isEnabled();
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder() || !window()) return false;
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldBeginEditing(*this)) return false;
    if (!UIControl::becomeFirstResponder()) return false;
    editingNow_ = true;
    if (delegate) delegate->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return UIControl::resignFirstResponder();
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldEndEditing(*this)) return false;
    if (!UIControl::resignFirstResponder()) return false;
    editingNow_ = false;
    editing_.setMarkedRange(std::nullopt);
    if (delegate) delegate->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(UIControlEventEditingDidEnd);
    return true;
}

void UITextField::selectAll(const std::shared_ptr<NSObject>&) {
    editing_.setSelectedRange(NSRange{0, editing_.length()});
}

bool UITextField::replace(NSRange range, const std::string& replacement) {
    range = editing_.clamp(range);
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldChangeCharactersInRange(*this, range, replacement))
        return false;
    editing_.replace(range, replacement);
    sendActionsForControlEvents(UIControlEventEditingChanged);
    return true;
}

void UITextField::insertText(const std::string& text) {
    if (text == "\n") {
        auto delegate = delegate_.lock();
        if (!delegate || delegate->textFieldShouldReturn(*this))
            sendActionsForControlEvents(UIControlEventEditingDidEndOnExit);
        return;
    }
    replace(editing_.insertionRange(), text);
}

void UITextField::deleteBackward() {
    NSRange range = editing_.backwardDeletionRange();
    if (range.length == 0) return;
    replace(range, "");
}

void UITextField::setMarkedText(const std::string& markedText, NSRange selectedRange) {
    NSRange range = editing_.clamp(editing_.insertionRange());
    if (replace(range, markedText)) editing_.markInsertedText(range.location, markedText, selectedRange);
}

bool UITextField::canPerformAction(const std::string& action, const std::shared_ptr<NSObject>&) const {
    NSRange selection = editing_.selectedRange();
    if (action == "copy:") return selection.length > 0 && !isSecureTextEntry();
    if (action == "cut:") return selection.length > 0 && !isSecureTextEntry() && editingNow_;
    if (action == "paste:") return editingNow_ && UIPasteboard::generalPasteboard().hasStrings();
    if (action == "select:" || action == "selectAll:")
        return hasText() && selection.length < editing_.length();
    return false;
}

bool UITextField::performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) {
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
    if (action == "selectAll:") {
        selectAll(sender);
        return true;
    }
    if (action == "select:") {
        // Without word boundaries the nearest word is the whole text.
        selectAll(sender);
        return true;
    }
    return false;
}

void UITextField::touchesBegan(const Touches&, const UIEvent*) {
    if (!isEnabled()) return;
    tracking_ = true;
    sendActionsForControlEvents(UIControlEventTouchDown);
}

void UITextField::touchesEnded(const Touches& touches, const UIEvent*) {
    if (!tracking_) return;
    tracking_ = false;
    auto self = sharedFromThis<UIView>();
    bool inside =
        !touches.empty() && touches.front() && pointInside(touches.front()->locationInView(self), nullptr);
    if (!inside) return;
    sendActionsForControlEvents(UIControlEventTouchUpInside);
    becomeFirstResponder();
}

std::optional<std::string> UITextField::viewTreeDumpText() const {
    if (editing_.text().empty()) return std::nullopt;
    if (!isSecureTextEntry()) return editing_.text();
    std::string bullets;
    for (std::size_t i = 0; i < editing_.length(); ++i) bullets += "\u2022";
    return bullets;
}
