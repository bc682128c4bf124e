#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class TallyvaneSubmitButton;
class UIImageView;
class UILabel;

// One request to join a workspace (nib "AcceptPolicyJoinRequestTableViewCell"): the requester's
// avatar and name, and buttons to accept or ignore the request. The task fills and wires it.
class AcceptPolicyJoinRequestTableViewCell : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIImageView> avatarImageView;
        std::weak_ptr<UILabel> displayNameLabel;
        std::weak_ptr<TallyvaneSubmitButton> acceptButton;
        std::weak_ptr<TallyvaneSubmitButton> ignoreButton;
    };
    std::shared_ptr<UIImageView> avatarImageView() const { return outlets_.avatarImageView.lock(); }
    std::shared_ptr<UILabel> displayNameLabel() const { return outlets_.displayNameLabel.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> acceptButton() const { return outlets_.acceptButton.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> ignoreButton() const { return outlets_.ignoreButton.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
