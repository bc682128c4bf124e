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
    struct Outlets {
        std::weak_ptr<UILabel> emailLabel;
        std::weak_ptr<TallyvaneSubmitButton> resendButton;
    };
    std::shared_ptr<UILabel> emailLabel() const { return outlets_.emailLabel.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> resendButton() const { return outlets_.resendButton.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
