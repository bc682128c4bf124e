#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIKeyboardType.h"

class UITextFieldDelegate;

enum class UIReturnKeyType { Default, Go, Google, Join, Next, Route, Search, Send, Yahoo, Done, EmergencyCall, Continue };

// A one-line text input. So far: its text and placeholder, and taking and leaving focus as
// first responder with the delegate's should/did begin and end editing.
class UITextField : public UIControl {
public:
    using UIControl::UIControl;

    const std::string& text() const { return text_; }
    // Tells no one: no delegate call, no editing event.
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure) { secureTextEntry_ = secure; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    bool isEditing() const { return editing_; }

    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool canBecomeFirstResponder() const override;
    // Refused when disabled, hidden, outside a window, or when the delegate says no.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    std::optional<std::string> viewTreeDumpText() const override;

private:
    std::string text_;
    std::string placeholder_;
    bool editing_ = false;
    bool secureTextEntry_ = false;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::Default;
    UIKeyboardType keyboardType_ = UIKeyboardType::Default;
    std::weak_ptr<UITextFieldDelegate> delegate_;
};
