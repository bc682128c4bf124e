#include "platform/uikit/UITextField.h"

#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIWindow.h"

bool UITextField::canBecomeFirstResponder() const {
    return isEnabled() && !isHidden();
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder() || !window()) return false;
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldBeginEditing(*this)) return false;
    if (!UIControl::becomeFirstResponder()) return false;
    editing_ = true;
    if (delegate) delegate->textFieldDidBeginEditing(*this);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return UIControl::resignFirstResponder();
    auto delegate = delegate_.lock();
    if (delegate && !delegate->textFieldShouldEndEditing(*this)) return false;
    if (!UIControl::resignFirstResponder()) return false;
    editing_ = false;
    if (delegate) delegate->textFieldDidEndEditing(*this);
    return true;
}

std::optional<std::string> UITextField::viewTreeDumpText() const {
    if (!text_.empty()) return text_;
    return std::nullopt;
}
