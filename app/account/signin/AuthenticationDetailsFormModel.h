#pragma once

#include <memory>
#include <string>

#include "app/account/signin/AuthenticationFormModel.h"

// A form that only shows a text.
class AuthenticationDetailsFormModel : public AuthenticationFormModel {
public:
    // The model of a "DETAILS" form, or nullptr when "text" is not a string or the shared part
    // is incomplete.
    static std::shared_ptr<AuthenticationDetailsFormModel> fromForm(const Value& form);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};
