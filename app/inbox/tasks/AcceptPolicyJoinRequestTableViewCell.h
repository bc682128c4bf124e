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
    std::shared_ptr<UIImageView> avatarImageView() const { return avatarImageView_.lock(); }
    void setAvatarImageView(const std::shared_ptr<UIImageView>& outlet) { avatarImageView_ = outlet; }
    std::shared_ptr<UILabel> displayNameLabel() const { return displayNameLabel_.lock(); }
    void setDisplayNameLabel(const std::shared_ptr<UILabel>& outlet) { displayNameLabel_ = outlet; }
    std::shared_ptr<TallyvaneSubmitButton> acceptButton() const { return acceptButton_.lock(); }
    void setAcceptButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) { acceptButton_ = outlet; }
    std::shared_ptr<TallyvaneSubmitButton> ignoreButton() const { return ignoreButton_.lock(); }
    void setIgnoreButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) { ignoreButton_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UIImageView> avatarImageView_;
    std::weak_ptr<UILabel> displayNameLabel_;
    std::weak_ptr<TallyvaneSubmitButton> acceptButton_;
    std::weak_ptr<TallyvaneSubmitButton> ignoreButton_;
};
