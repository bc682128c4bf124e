#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UIKeyboardType.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIBarButtonItem;
class UIGestureRecognizer;
class UILabel;
class UITextField;
class UIToolbar;

// The one-line text row (nib "GenericInputFieldViewCell"): a field title over a text field in
// a middle card segment. It reports focus ([focused, text]) and each edit ([text]) to the
// scripts and mirrors the focus in activeInputField. hasViolation and keyboardType act on every
// assignment.
class GenericInputFieldViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UITextField> textField;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UITextField> textField() const { return outlets_.textField.lock(); }

    const ScriptValue& onFocusChangedCallback() const { return onFocusChangedCallback_; }
    void setOnFocusChangedCallback(ScriptValue callback) { onFocusChangedCallback_ = std::move(callback); }
    const ScriptValue& onTextChangedCallback() const { return onTextChangedCallback_; }
    void setOnTextChangedCallback(ScriptValue callback) { onTextChangedCallback_ = std::move(callback); }

    bool hasViolation() const { return hasViolation_; }
    // The separator red while the row has a violation.
    void setHasViolation(bool hasViolation);
    const std::optional<std::string>& keyboardType() const { return keyboardType_; }
    void setKeyboardType(std::optional<std::string> type);

    // Base set-up, the text field, the tap on the card, middle card and title styles.
    void awakeFromNib() override;

    void onBackgroundTap(const std::shared_ptr<UIGestureRecognizer>& sender);
    // Sentences capitalised, the "Done" toolbar, and the three editing events.
    void setupTextField();
    void editingDidBegin();
    void editingChanged();
    void editingDidEnd();
    // The field's large value look; enabled exactly when not read-only.
    void setReadonly(bool readonly);
    // "number" the number pad, "decimal" the decimal pad (exact match), else the default.
    static UIKeyboardType keyboardType(const std::optional<std::string>& type);
    // A screen-wide toolbar with a "Done" item that closes the keyboard.
    std::shared_ptr<UIToolbar> makeDoneToolbar();
    void closeKeyboard(const std::shared_ptr<UIBarButtonItem>& sender);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

protected:
    // For nib builders: card, title and field (leaving trailing space for a button) and the
    // separator; answers the title's top constraint.
    static std::shared_ptr<NSLayoutConstraint> buildFields(
        const std::shared_ptr<GenericInputFieldViewCell>& cell, double height, double trailingSpace,
        std::shared_ptr<NSLayoutConstraint>* separatorTrailing = nullptr);

private:
    std::string currentText() const;
    void reportFocus(bool focused);

    Outlets outlets_;
    ScriptValue onFocusChangedCallback_;
    ScriptValue onTextChangedCallback_;
    bool hasViolation_ = false;
    std::optional<std::string> keyboardType_;
};
