#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIKeyInput.h"
#include "platform/uikit/UITextEditingState.h"
#include "platform/uikit/UITextInputTraits.h"

class UIColor;
class UIFont;
class UITextFieldDelegate;

// A one-line text input that edits: text with selection and marked text, focus as first
// responder with the delegate's should/did begin and end editing, typing through the
// delegate's should-change question with editing-changed events, the return key, the standard
// edit actions on the general pasteboard, and a touch that sends touch-down and takes the focus.
class UITextField : public UIControl, public UITextInputTraits, public UIKeyInput {
public:
    using UIControl::UIControl;

    // Tells no one: no delegate call, no editing event.
    virtual std::string text() const { return editing_.text(); }
    virtual void setText(std::string text) { editing_.setText(std::move(text)); }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    std::shared_ptr<UIFont> font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font) { font_ = std::move(font); }
    std::shared_ptr<UIColor> textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<UIColor> color) { textColor_ = std::move(color); }
    bool isEditing() const { return editingNow_; }

    NSRange selectedRange() const { return editing_.selectedRange(); }
    void setSelectedRange(NSRange range) { editing_.setSelectedRange(range); }
    std::optional<NSRange> markedTextRange() const { return editing_.markedRange(); }
    void selectAll(const std::shared_ptr<NSObject>& sender);

    // Shown above the keyboard while the field has the focus.
    std::shared_ptr<UIView> inputAccessoryView() const { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<UIView> view) { inputAccessoryView_ = std::move(view); }

    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool canBecomeFirstResponder() const override;
    // Refused when disabled, outside a window, or when the delegate says no.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // UIKeyInput. "\n" is the return key: the delegate's textFieldShouldReturn, then
    // editing-did-end-on-exit when it answers true; nothing is inserted.
    bool hasText() const override { return !editing_.text().empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void setMarkedText(const std::string& markedText, NSRange selectedRange) override;
    void unmarkText() override { editing_.setMarkedRange(std::nullopt); }

    // "cut:", "copy:" (never for secure entry), "paste:", "select:", "selectAll:".
    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const override;
    bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) override;

    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;

    // Secure entry shows one bullet per character.
    std::optional<std::string> viewTreeDumpText() const override;

private:
    // Asks the delegate, applies, and sends editing-changed; false when refused.
    bool replace(NSRange range, const std::string& replacement);

    UITextEditingState editing_;
    std::string placeholder_;
    std::shared_ptr<UIFont> font_;
    std::shared_ptr<UIColor> textColor_;
    bool editingNow_ = false;
    bool tracking_ = false;
    std::shared_ptr<UIView> inputAccessoryView_;
    std::weak_ptr<UITextFieldDelegate> delegate_;
};
