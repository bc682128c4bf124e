#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class TallyvaneSubmitButton;
class UIImageView;
class UILabel;

// A workspace the user may join (nib "JoinExistingPolicyTableViewCell"): its avatar, name,
// employee count and owner, and a Join button. The join task fills and wires it.
class JoinExistingPolicyTableViewCell : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> policyNameLabel;
        std::weak_ptr<UILabel> employeeCountLabel;
        std::weak_ptr<UIImageView> avatarImageView;
        std::weak_ptr<UILabel> policyOwnerLabel;
        std::weak_ptr<TallyvaneSubmitButton> joinButton;
    };
    std::shared_ptr<UILabel> policyNameLabel() const { return outlets_.policyNameLabel.lock(); }
    std::shared_ptr<UILabel> employeeCountLabel() const { return outlets_.employeeCountLabel.lock(); }
    std::shared_ptr<UIImageView> avatarImageView() const { return outlets_.avatarImageView.lock(); }
    std::shared_ptr<UILabel> policyOwnerLabel() const { return outlets_.policyOwnerLabel.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> joinButton() const { return outlets_.joinButton.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
