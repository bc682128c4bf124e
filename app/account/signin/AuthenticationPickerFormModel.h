#pragma once

#include <memory>
#include <string>

#include "app/account/signin/AuthenticationFormModel.h"

// The choice of sign-in method: four options, placed by position in the e-mail, phone, Google
// and Apple slots, and the script function a choice calls with the option's provider.
class AuthenticationPickerFormModel : public AuthenticationFormModel {
public:
    struct Option {
        std::string provider;
        std::string title;
    };

    // The model of a "PICKER" form, or nullptr when "onClickCallback" is not a script function,
    // "options" has fewer than four entries or one of the first four lacks a string "provider"
    // or "title", or the shared part is incomplete. Entries after the fourth are not used.
    static std::shared_ptr<AuthenticationPickerFormModel> fromForm(const Value& form);

    const ScriptValue& onClickCallback() const { return onClickCallback_; }
    const Option& emailButtonModel() const { return emailButtonModel_; }
    const Option& phoneButtonModel() const { return phoneButtonModel_; }
    const Option& googleButtonModel() const { return googleButtonModel_; }
    const Option& appleButtonModel() const { return appleButtonModel_; }

private:
    ScriptValue onClickCallback_;
    Option emailButtonModel_;
    Option phoneButtonModel_;
    Option googleButtonModel_;
    Option appleButtonModel_;
};
