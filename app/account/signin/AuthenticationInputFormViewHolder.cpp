/*
 * Runs the form with a text field, from building its views to submitting what was typed. buildNib
 * connects the outlets, awakeFromNib creates the floating placeholder controller and makes the
 * holder the field's delegate, and bind then fills in the model. One flag,
 * shouldAutoOpenKeyboard_, governs both the focus requested by attach and whether the field
 * accepts editing at all. Error state is shown on the error line and the underline together, and
 * detach clears it.
 */
#include "app/account/signin/AuthenticationInputFormViewHolder.h"

#include "app/account/signin/AuthenticationFormNibLayout.h"
#include "app/account/signin/AuthenticationInputFormModel.h"
#include "app/account/signin/AuthenticationStyler.h"
#include "app/uikit/SubmitLoadingButton.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_NIB(AuthenticationInputFormViewHolder);

namespace {
UIKeyboardType keyboardFor(AuthenticationInputFormModel::InputType type) {
    switch (type) {
        case AuthenticationInputFormModel::InputType::Email:
            return UIKeyboardType::EmailAddress;
        case AuthenticationInputFormModel::InputType::Phone:
            return UIKeyboardType::PhonePad;
        case AuthenticationInputFormModel::InputType::Number:
            return UIKeyboardType::NumberPad;
        // A password uses the default keyboard too; bind hides its characters separately through
        // secure text entry.
        case AuthenticationInputFormModel::InputType::Text:
        case AuthenticationInputFormModel::InputType::Password:
            return UIKeyboardType::Default;
    }
    return UIKeyboardType::Default;
}
}  // namespace

UINib::Objects AuthenticationInputFormViewHolder::buildNib(const std::shared_ptr<NSObject>& owner) {
    AuthenticationFormNibLayout layout;
    auto body = std::make_shared<UILabel>();
    body->setNumberOfLines(0);
    auto field = std::make_shared<FloatingPlaceholderTextField>();
    auto underline = std::make_shared<UIView>();
    auto error = std::make_shared<UILabel>();
    error->setNumberOfLines(0);
    auto submit = std::make_shared<SubmitLoadingButton>();
    auto cancel = std::make_shared<UILabel>();
    cancel->setTextAlignment(NSTextAlignment::Center);
    layout.addRow(body, 16);
    layout.addRow(field, 16, 60);
    // Zero spacing puts the 1-point underline directly against the field. With a body label of
    // height h, the field spans 32 + h to 92 + h from the root's top, the underline ends at 93 + h
    // and the error line starts at 99 + h.
    layout.addRow(underline, 0, 1);
    layout.addRow(error, 6);
    layout.addRow(submit, 24, 44);
    layout.addRow(cancel, 16, 44);

    // The outlets are weak and the returned root carries the views, so the caller has to keep that
    // root for the holder to go on working.
    if (auto holder = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(owner)) {
        holder->setView(layout.root());
        holder->setSubmitButton(submit);
        holder->setCancelLabel(cancel);
        holder->textFieldFloating_ = field;
        holder->underlineView_ = underline;
        holder->errorLabel_ = error;
        holder->bodyLabel_ = body;
    }
    return {layout.root()};
}

void AuthenticationInputFormViewHolder::awakeFromNib() {
    AuthenticationFormViewHolder::awakeFromNib();
    setUpTextField();
}

void AuthenticationInputFormViewHolder::setUpTextField() {
    auto field = textFieldFloating();
    auto underline = underlineView();
    auto error = errorLabel();
    auto body = bodyLabel();
    // All four views are needed for the set-up; if one is absent, no controller is created and
    // bind sets the placeholder on the field itself.
    if (!field || !underline || !error || !body) return;
    textFieldControllerFloating_ = std::make_shared<UnderlineInputController>(field);
    // shared_from_this gives a pointer to the base class, which is not a text field delegate, so a
    // dynamic cast across to the other base is needed. The holder must already be owned by a
    // shared_ptr when this runs.
    field->setDelegate(std::dynamic_pointer_cast<UITextFieldDelegate>(shared_from_this()));
    field->setReturnKeyType(UIReturnKeyType::Next);
    error->setHidden(true);
    AuthenticationStyler::styleInputField(*textFieldControllerFloating_, *underline, *error);
    AuthenticationStyler::styleBodyLabel(*body);
}

void AuthenticationInputFormViewHolder::setErrorMessage(std::optional<std::string> message) {
    errorMessage_ = std::move(message);
    if (auto error = errorLabel()) {
        error->setText(errorMessage_.value_or(""));
        // Visibility depends on whether a message exists, not on its length. Hiding the label does
        // not remove its constraints, so the rows below keep their place in the chain.
        error->setHidden(!errorMessage_);
    }
    if (auto underline = underlineView())
        AuthenticationStyler::styleUnderline(*underline, errorMessage_.has_value());
}

void AuthenticationInputFormViewHolder::attach() {
    AuthenticationFormViewHolder::attach();
    // The queued block holds the holder weakly, so a holder released before the block runs is not
    // kept alive and the block does nothing.
    std::weak_ptr<AuthenticationFormViewHolder> weak = shared_from_this();
    DispatchQueue::main().async([weak] {
        auto holder = std::static_pointer_cast<AuthenticationInputFormViewHolder>(weak.lock());
        if (!holder) return;
        // Read when the block runs, not when attach is called, so the page can still turn the flag
        // off after attaching.
        if (holder->shouldAutoOpenKeyboard_) {
            if (auto field = holder->textFieldFloating()) field->becomeFirstResponder();
        }
        // Turning the flag off therefore lasts for one attach only. Until this line runs,
        // textFieldShouldBeginEditing also refuses focus; afterwards a tap on the field can open
        // the keyboard.
        holder->shouldAutoOpenKeyboard_ = true;
    });
}

void AuthenticationInputFormViewHolder::detach() {
    AuthenticationFormViewHolder::detach();
    // Restores the defaults so that a later attach starts with automatic focus on and no error
    // left from the previous showing.
    shouldAutoOpenKeyboard_ = true;
    setErrorMessage(std::nullopt);
}

void AuthenticationInputFormViewHolder::parentDidLayoutSubviews() {
    if (auto field = textFieldFloating()) field->setTintColor(UIColor::whiteColor());
}

std::optional<std::string> AuthenticationInputFormViewHolder::submitValue() const {
    auto field = textFieldFloating();
    // Without a field the submit callback is called with no argument.
    if (!field) return std::nullopt;
    return field->text();
}

void AuthenticationInputFormViewHolder::bind(const std::shared_ptr<AuthenticationFormModel>& model) {
    AuthenticationFormViewHolder::bind(model);
    auto input = std::dynamic_pointer_cast<AuthenticationInputFormModel>(model);
    if (!input) return;
    if (auto body = bodyLabel()) body->setText(input->bodyText().value_or(""));
    auto field = textFieldFloating();
    if (!field) return;
    field->setText(input->text().value_or(""));
    // The controller exists once awakeFromNib has succeeded, and from then on the placeholder goes
    // through it. Binding earlier takes the plain field path instead.
    if (textFieldControllerFloating_) {
        textFieldControllerFloating_->setPlaceholderText(input->placeholder());
    } else {
        field->setPlaceholder(input->placeholder());
    }
    field->setSecureTextEntry(input->inputType() == AuthenticationInputFormModel::InputType::Password);
    field->setKeyboardType(keyboardFor(input->inputType()));
    field->setTextContentType(input->textContentType().value_or(""));
}

bool AuthenticationInputFormViewHolder::textFieldShouldBeginEditing(UITextField&) {
    return shouldAutoOpenKeyboard_;
}

bool AuthenticationInputFormViewHolder::textFieldShouldReturn(UITextField&) {
    // While loading or sliding, the key press is swallowed: nothing is sent, and false is returned
    // either way.
    if (!isLoading() && !isTransitioning()) submit();
    return false;
}
