#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class TextFieldWithTitleDelegate;
class UILabel;
class UITextField;
class WeakTextFieldWithTitleDelegatWrapper;

// A one-line input with a floating title (nib "TextFieldWithTitle"): while empty and idle the
// title sits in the field like a placeholder and the inner field is hidden; activated or given
// text, the title rises, shrinks and turns green. Reports return, edits, the keyboard
// toolbar's arrows and Done to weakly held listeners; it never moves the focus itself.
// Main thread only.
class TextFieldWithTitle : public UIView, public UITextFieldDelegate {
public:
    enum class TextFieldType { emailAddress, phonePad, decimalPad, generic };
    enum class TextFieldReturnKeyType { next, done };

    // The widget of the nib "TextFieldWithTitle"; stops the program when the nib does not
    // give one.
    static std::shared_ptr<TextFieldWithTitle> loadFromNib();
    // The nib "TextFieldWithTitle": the widget with its title, inner field and underline, in
    // the placeholder position.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    // The constraints switched off and on are held strongly: an inactive one has no other owner.
    struct Outlets {
        std::weak_ptr<UILabel> staticPlaceholderLabel;
        std::weak_ptr<UITextField> textField;
        std::shared_ptr<NSLayoutConstraint> textFieldTrailingConstraint;
        std::shared_ptr<NSLayoutConstraint> textFieldTopToViewVerticalConstraint;
        std::shared_ptr<NSLayoutConstraint> staticPlaceholderVerticalCenteredToTextFieldConstraint;
        std::weak_ptr<UIView> bottomLine;
    };
    std::shared_ptr<UILabel> staticPlaceholderLabel() const { return outlets_.staticPlaceholderLabel.lock(); }
    std::shared_ptr<UITextField> textField() const { return outlets_.textField.lock(); }
    std::shared_ptr<NSLayoutConstraint> textFieldTrailingConstraint() const {
        return outlets_.textFieldTrailingConstraint;
    }
    std::shared_ptr<NSLayoutConstraint> textFieldTopToViewVerticalConstraint() const {
        return outlets_.textFieldTopToViewVerticalConstraint;
    }
    std::shared_ptr<NSLayoutConstraint> staticPlaceholderVerticalCenteredToTextFieldConstraint() const {
        return outlets_.staticPlaceholderVerticalCenteredToTextFieldConstraint;
    }
    std::shared_ptr<UIView> bottomLine() const { return outlets_.bottomLine.lock(); }

    TextFieldType textFieldType() const;
    void setTextFieldType(TextFieldType type);
    TextFieldReturnKeyType returnKeyType() const;
    void setReturnKeyType(TextFieldReturnKeyType type);

    std::size_t delegateCount() const { return delegates_.size(); }
    bool isReadOnly() const { return isReadOnly_; }
    void setIsReadOnly(bool readOnly);
    // The arrows' targets. Held weakly: linked fields would otherwise keep each other alive.
    std::shared_ptr<TextFieldWithTitle> previousTextField() const { return previousTextField_.lock(); }
    void setPreviousTextField(const std::shared_ptr<TextFieldWithTitle>& field);
    std::shared_ptr<TextFieldWithTitle> nextTextField() const { return nextTextField_.lock(); }
    void setNextTextField(const std::shared_ptr<TextFieldWithTitle>& field);
    bool showDoneButton() const { return showDoneButton_; }
    void setShowDoneButton(bool show);
    bool isSecureTextField() const { return isSecureTextField_; }
    void setIsSecureTextField(bool secure);

    bool isTextFieldFirstResponder() const;
    bool isEmpty() const;
    // The listener is held weakly; one added twice is told twice.
    void addDelegate(const std::shared_ptr<TextFieldWithTitleDelegate>& delegate);
    void activate();
    bool isTextFieldHidden() const;
    void toggle();
    std::optional<std::string> text() const;
    // Applied on a later turn of the main queue, with the title raised; no change report.
    void setText(std::optional<std::string> text);
    void raiseTitle();
    void lowerTitle();
    void styleTextField();
    void styleTitleRaised();
    void updateBottomLineColor();
    void styleTitleAsPlaceholder();

    void textFieldDidBeginEditing(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;
    bool textFieldShouldReturn(UITextField& textField) override;

    void setTitle(const std::string& title);
    void textFieldDidChange();
    void updateInputAccessoryToolbar();
    void onBarButtonPreviousTextFieldTap();
    void onBarButtonNextTextFieldTap();
    void onBarButtonDoneTap();
    void toggleIfEditing();

    void awakeFromNib() override;

private:
    void moveTitle(bool raised);
    void tellDelegates(const std::function<void(WeakTextFieldWithTitleDelegatWrapper&)>& report);

    Outlets outlets_;
    std::vector<std::shared_ptr<WeakTextFieldWithTitleDelegatWrapper>> delegates_;
    bool isReadOnly_ = false;
    std::weak_ptr<TextFieldWithTitle> previousTextField_;
    std::weak_ptr<TextFieldWithTitle> nextTextField_;
    bool showDoneButton_ = false;
    bool isSecureTextField_ = false;
};
