#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITextViewDelegate.h"

class NSLayoutConstraint;
class UIBarButtonItem;
class UIGestureRecognizer;
class UILabel;
class UITextViewEnhanced;
class UIToolbar;

// The free-text row (nib "GenericMultilineInputFieldViewCell"): a field title with a required
// marker, a text view that grows with its text (return inserts nothing; pasted line breaks
// stay) and a violation message under it. It is its text view's delegate and reports focus and
// text to the scripts. The three state fields apply their effect on every assignment; pages set
// the text and the read-only state before isRequired, and hasViolation before the message.
class GenericMultilineInputFieldViewCell : public ListBaseViewCell, public UITextViewDelegate {
public:
    static constexpr double kMessageHeight = 12;

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UIView> requiredFieldView;
        std::weak_ptr<UITextViewEnhanced> textView;
        std::weak_ptr<UILabel> violationMessageLabel;
        std::weak_ptr<NSLayoutConstraint> violationMessageLabelHeightConstraint;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UIView> requiredFieldView() const { return outlets_.requiredFieldView.lock(); }
    std::shared_ptr<UITextViewEnhanced> textView() const { return outlets_.textView.lock(); }
    std::shared_ptr<UILabel> violationMessageLabel() const { return outlets_.violationMessageLabel.lock(); }
    std::shared_ptr<NSLayoutConstraint> violationMessageLabelHeightConstraint() const {
        return outlets_.violationMessageLabelHeightConstraint.lock();
    }

    // Called with [focused, text] and with [text].
    const ScriptValue& onFocusChangedCallback() const { return onFocusChangedCallback_; }
    void setOnFocusChangedCallback(ScriptValue callback) { onFocusChangedCallback_ = std::move(callback); }
    const ScriptValue& onTextChangedCallback() const { return onTextChangedCallback_; }
    void setOnTextChangedCallback(ScriptValue callback) { onTextChangedCallback_ = std::move(callback); }

    bool hasViolation() const { return hasViolation_; }
    // The separator red or not, the message in red, then the message's visibility and height.
    void setHasViolation(bool hasViolation);
    const std::string& violationMessage() const { return violationMessage_; }
    void setViolationMessage(std::string message);
    bool isRequired() const { return isRequired_; }
    void setIsRequired(bool required);

    // Base set-up, the text view, the background tap, middle card, title and marker styles.
    void awakeFromNib() override;
    // The row as high as its text needs: the fixed parts, the fitted text view and the message.
    CGSize sizeThatFits(CGSize size) const override;

    void onBackgroundTap(const std::shared_ptr<UIGestureRecognizer>& sender);
    void setUpTextView();

    std::optional<bool> textViewShouldChangeTextInRange(UITextView& textView, NSRange range,
                                                        const std::string& replacementText) override;
    std::optional<bool> textViewShouldBeginEditing(UITextView& textView) override { return true; }
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidChange(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;

    // The text view and the card take touches only when editable; the text view's value look.
    void setReadonly(bool readonly);
    // Shown only for a required, editable, empty field.
    void updateRequiredFieldView();
    // A screen-wide toolbar with a "Done" item that closes the keyboard.
    std::shared_ptr<UIToolbar> makeDoneToolbar();
    void closeKeyboard(const std::shared_ptr<UIBarButtonItem>& sender);
    void updateViolationMessage();

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // After a text change: when the text needs another height, the table measures its rows
    // again without animations and shows the end of its content.
    void growWithText();
    void reportFocus(bool focused);

    Outlets outlets_;
    ScriptValue onFocusChangedCallback_;
    ScriptValue onTextChangedCallback_;
    bool hasViolation_ = false;
    std::string violationMessage_;
    bool isRequired_ = false;
};
