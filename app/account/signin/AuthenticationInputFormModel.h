#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/account/signin/AuthenticationFormModel.h"

// A form with one text field: what kind of text it takes, its text, placeholder, body text and
// text content type.
class AuthenticationInputFormModel : public AuthenticationFormModel {
public:
    enum class InputType { Text, Password, Email, Phone, Number };

    // The model of an "INPUT" form, or nullptr when "inputType" names no known type ("TEXT",
    // "PASSWORD", "EMAIL", "PHONE", "NUMBER") or the shared part is incomplete.
    static std::shared_ptr<AuthenticationInputFormModel> fromForm(const Value& form);
    static std::optional<InputType> inputTypeFromRawValue(const std::string& raw);

    InputType inputType() const { return inputType_; }
    const std::optional<std::string>& text() const { return text_; }
    const std::string& placeholder() const { return placeholder_; }
    const std::optional<std::string>& bodyText() const { return bodyText_; }
    // Any string, handed on unchanged.
    const std::optional<std::string>& textContentType() const { return textContentType_; }

private:
    InputType inputType_ = InputType::Text;
    std::optional<std::string> text_;
    std::string placeholder_;
    std::optional<std::string> bodyText_;
    std::optional<std::string> textContentType_;
};
