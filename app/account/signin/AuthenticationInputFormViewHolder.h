#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/account/signin/AuthenticationFormViewHolder.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITextFieldDelegate.h"

class FloatingPlaceholderTextField;
class UnderlineInputController;

// The sign-in form with one text field (nib "AuthenticationInputFormViewHolder"): a field with
// a floating placeholder over the layout's own underline, an error line, a body text, the submit
// button and the cancel label. Submits the field's text; the return key submits too unless the
// form is loading or sliding. Attaching focuses the field on a later turn of the main queue,
// unless the page turned that off in the meantime.
class AuthenticationInputFormViewHolder : public AuthenticationFormViewHolder, public UITextFieldDelegate {
public:
    // The nib: root view, text field, underline, error and body labels, submit button and cancel
    // label, connected to the owner when it is an input form holder.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    std::shared_ptr<FloatingPlaceholderTextField> textFieldFloating() const {
        return textFieldFloating_.lock();
    }
    std::shared_ptr<UIView> underlineView() const { return underlineView_.lock(); }
    std::shared_ptr<UILabel> errorLabel() const { return errorLabel_.lock(); }
    std::shared_ptr<UILabel> bodyLabel() const { return bodyLabel_.lock(); }
    const std::shared_ptr<UnderlineInputController>& textFieldControllerFloating() const {
        return textFieldControllerFloating_;
    }

    bool shouldAutoOpenKeyboard() const { return shouldAutoOpenKeyboard_; }
    void setShouldAutoOpenKeyboard(bool open) { shouldAutoOpenKeyboard_ = open; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    // An empty message shows an empty error line; none hides it. The underline is red exactly
    // while there is a message.
    void setErrorMessage(std::optional<std::string> message);

    void attach() override;
    void detach() override;
    // The cursor turns white.
    void parentDidLayoutSubviews() override;
    std::optional<std::string> submitValue() const override;
    void bind(const std::shared_ptr<AuthenticationFormModel>& model) override;
    void awakeFromNib() override;

    void setUpTextField();
    bool textFieldShouldBeginEditing(UITextField& textField) override;
    // Never inserts a line break.
    bool textFieldShouldReturn(UITextField& textField) override;

private:
    std::weak_ptr<FloatingPlaceholderTextField> textFieldFloating_;
    std::weak_ptr<UIView> underlineView_;
    std::weak_ptr<UILabel> errorLabel_;
    std::weak_ptr<UILabel> bodyLabel_;
    std::shared_ptr<UnderlineInputController> textFieldControllerFloating_;
    bool shouldAutoOpenKeyboard_ = true;
    std::optional<std::string> errorMessage_;
};
