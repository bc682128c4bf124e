#pragma once

#include <memory>

#include "app/account/signin/AuthenticationFormViewHolder.h"
#include "platform/uikit/UINib.h"

class UIButton;

// The choice of sign-in method (nib "AuthenticationPickerFormViewHolder"): a welcome line and
// the e-mail, phone, Google and Apple buttons; a tap calls the picker's script function with
// that option's provider. Binds no submit button or cancel label.
class AuthenticationPickerFormViewHolder : public AuthenticationFormViewHolder {
public:
    // The nib: root view, welcome label and the four buttons, connected to the owner when it is
    // a picker form holder.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    std::shared_ptr<UILabel> welcomeLabel() const { return welcomeLabel_.lock(); }
    std::shared_ptr<UIButton> emailButton() const { return emailButton_.lock(); }
    std::shared_ptr<UIButton> phoneButton() const { return phoneButton_.lock(); }
    std::shared_ptr<UIButton> googleButton() const { return googleButton_.lock(); }
    std::shared_ptr<UIButton> appleButton() const { return appleButton_.lock(); }

    void bind(const std::shared_ptr<AuthenticationFormModel>& model) override;

private:
    std::weak_ptr<UILabel> welcomeLabel_;
    std::weak_ptr<UIButton> emailButton_;
    std::weak_ptr<UIButton> phoneButton_;
    std::weak_ptr<UIButton> googleButton_;
    std::weak_ptr<UIButton> appleButton_;
};
