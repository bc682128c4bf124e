#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIView.h"

class UIBarButtonItem;
class UILabel;
class UITextField;
class UIToolbar;

// The amount entry of the native pages (nib "UIAmountTextField"): a prefix label with the
// currency symbol and a text field with the amount as typed. The sign lives only in the prefix
// (a leading "-"); the field filters what may be typed, limits the digits after the separator
// and tells its owner the signed amount ("," reported as ".") through two closures. It is its
// text field's delegate. Positions count UTF-16 units. Main thread only.
class UIAmountTextField : public UIView, public UITextFieldDelegate {
public:
    using FocusCallback = std::function<void(const std::string& amount, bool isFocused)>;
    using TextCallback = std::function<void(const std::string& amount)>;

    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<UILabel> prefixLabel;
        std::weak_ptr<UITextField> textField;
    };
    std::shared_ptr<UILabel> prefixLabel() const { return outlets_.prefixLabel.lock(); }
    std::shared_ptr<UITextField> textField() const { return outlets_.textField.lock(); }

    int decimalPlaces() const { return decimalPlaces_; }
    // Below 1 the number pad, else the decimal pad.
    void setDecimalPlaces(int places);
    const FocusCallback& onFocusChangedCallback() const { return onFocusChangedCallback_; }
    void setOnFocusChangedCallback(FocusCallback callback) { onFocusChangedCallback_ = std::move(callback); }
    const TextCallback& onTextChangedCallback() const { return onTextChangedCallback_; }
    void setOnTextChangedCallback(TextCallback callback) { onTextChangedCallback_ = std::move(callback); }
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    bool allowNegativeValues() const { return allowNegativeValues_; }
    // Installs a new input toolbar (with "Flip Sign" only when allowed).
    void setAllowNegativeValues(bool allow);

    // Once, after loading: delegate, keyboard, toolbar and the editing-changed action.
    void setupTextField();
    // A field from the nib "UIAmountTextField", pinned to the container's four edges (when
    // there is one) and set up; nothing when the nib yields no amount field.
    static std::shared_ptr<UIAmountTextField> embedIn(const std::shared_ptr<UIView>& container);
    // Shows an amount from the scripts as it is; an empty amount changes nothing. Reports nothing.
    void setAmount(const std::string& prefix, const std::string& amount);
    // Cut after decimalPlaces characters behind the first "." (else ","); a negative count
    // limits like 0.
    std::string limitDecimalPlaces(const std::string& text) const;
    void closeKeyboard(const std::shared_ptr<UIBarButtonItem>& sender);
    // Applies the limit, keeps the selection (clamped to the end) and reports the amount.
    void editingChanged();
    void flipAmountSign(const std::shared_ptr<UIBarButtonItem>& sender);
    std::shared_ptr<UIToolbar> makeInputToolbar();

    // The "-" of the prefix, then the text with every "," as ".".
    std::string signedAmount() const;

    void textFieldDidBeginEditing(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;
    bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                const std::string& string) override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    int decimalPlaces_ = 0;
    FocusCallback onFocusChangedCallback_ = [](const std::string&, bool) {};
    TextCallback onTextChangedCallback_ = [](const std::string&) {};
    bool isEnabled_ = true;
    bool allowNegativeValues_ = true;
};
