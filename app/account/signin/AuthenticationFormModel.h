#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"

// One step of the sign-in as the scripts describe it: the form dictionary turned into a typed
// model of the class its "type" names. Filled once when built and never changed. A form that
// lacks something required builds no model at all.
class AuthenticationFormModel {
public:
    enum class FormType { input, details, picker };

    // One button of a form: its title and the script function a tap calls.
    class ButtonModel {
    public:
        ButtonModel(std::string text, ScriptValue onClickCallback)
            : text(std::move(text)), onClickCallback(std::move(onClickCallback)) {}

        // None when "text" is not a string or "onClickCallback" not a script function.
        static std::optional<ButtonModel> fromDictionary(const Value& dictionary);

        std::string text;
        ScriptValue onClickCallback;
    };

    virtual ~AuthenticationFormModel() = default;

    // The model of the class that "type" names ("INPUT", "DETAILS", "PICKER", compared
    // exactly), or nullptr when the form names no known type or lacks a required key.
    static std::shared_ptr<AuthenticationFormModel> make(const Value& form);
    static std::optional<FormType> formTypeFromRawValue(const std::string& raw);

    FormType formType() const { return formType_; }
    const std::optional<ButtonModel>& submitButton() const { return submitButton_; }
    const std::optional<ButtonModel>& cancelButton() const { return cancelButton_; }

protected:
    AuthenticationFormModel() = default;
    // The part every form shares: "type" and the two optional buttons. A button key that holds
    // no dictionary means no button; a button dictionary without its keys fails the form.
    bool fillBase(const Value& form);

private:
    FormType formType_ = FormType::input;
    std::optional<ButtonModel> submitButton_;
    std::optional<ButtonModel> cancelButton_;
};
