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
    std::shared_ptr<UILabel> policyNameLabel() const { return policyNameLabel_.lock(); }
    void setPolicyNameLabel(const std::shared_ptr<UILabel>& outlet) { policyNameLabel_ = outlet; }
    std::shared_ptr<UILabel> employeeCountLabel() const { return employeeCountLabel_.lock(); }
    void setEmployeeCountLabel(const std::shared_ptr<UILabel>& outlet) { employeeCountLabel_ = outlet; }
    std::shared_ptr<UIImageView> avatarImageView() const { return avatarImageView_.lock(); }
    void setAvatarImageView(const std::shared_ptr<UIImageView>& outlet) { avatarImageView_ = outlet; }
    std::shared_ptr<UILabel> policyOwnerLabel() const { return policyOwnerLabel_.lock(); }
    void setPolicyOwnerLabel(const std::shared_ptr<UILabel>& outlet) { policyOwnerLabel_ = outlet; }
    std::shared_ptr<TallyvaneSubmitButton> joinButton() const { return joinButton_.lock(); }
    void setJoinButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) { joinButton_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> policyNameLabel_;
    std::weak_ptr<UILabel> employeeCountLabel_;
    std::weak_ptr<UIImageView> avatarImageView_;
    std::weak_ptr<UILabel> policyOwnerLabel_;
    std::weak_ptr<TallyvaneSubmitButton> joinButton_;
};
