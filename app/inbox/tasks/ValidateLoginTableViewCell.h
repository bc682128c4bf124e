#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class TallyvaneSubmitButton;
class UILabel;

// A row of the login validation task (nib "ValidateLoginTableViewCell"): the login and a button
// that sends its validation again. The task fills and wires it.
class ValidateLoginTableViewCell : public UITableViewCell {
public:
    std::shared_ptr<UILabel> emailLabel() const { return emailLabel_.lock(); }
    void setEmailLabel(const std::shared_ptr<UILabel>& outlet) { emailLabel_ = outlet; }
    std::shared_ptr<TallyvaneSubmitButton> resendButton() const { return resendButton_.lock(); }
    void setResendButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) { resendButton_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> emailLabel_;
    std::weak_ptr<TallyvaneSubmitButton> resendButton_;
};
