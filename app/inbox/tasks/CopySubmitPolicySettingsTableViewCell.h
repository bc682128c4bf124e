#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class AvatarBubblesView;
class NSLayoutConstraint;
class UILabel;

// A workspace whose submit settings can be copied, as a card row (nib
// "CopySubmitPolicySettingsTableViewCell"): the approver's avatar and text, the owners'
// avatars with a "+n" bubble and the owners' text. The users fill it; the card's side margins
// stay the nib's until `containerMargin` is set. Main thread only.
class CopySubmitPolicySettingsTableViewCell : public UITableViewCell {
public:
    static constexpr double nibContainerMargin = 0;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    struct Outlets {
        std::weak_ptr<UIView> containerView;
        std::weak_ptr<AvatarBubblesView> approverAvatarBubblesView;
        std::weak_ptr<UILabel> approverLabel;
        std::weak_ptr<UILabel> policyOwnersLabel;
        std::weak_ptr<AvatarBubblesView> policyOwnerAvatarBubblesView;
        std::weak_ptr<NSLayoutConstraint> containerLeftMarginConstraint;
        std::weak_ptr<NSLayoutConstraint> containerRightMarginConstraint;
    };
    std::shared_ptr<UIView> containerView() const { return outlets_.containerView.lock(); }
    std::shared_ptr<AvatarBubblesView> approverAvatarBubblesView() const {
        return outlets_.approverAvatarBubblesView.lock();
    }
    std::shared_ptr<UILabel> approverLabel() const { return outlets_.approverLabel.lock(); }
    std::shared_ptr<UILabel> policyOwnersLabel() const { return outlets_.policyOwnersLabel.lock(); }
    std::shared_ptr<AvatarBubblesView> policyOwnerAvatarBubblesView() const {
        return outlets_.policyOwnerAvatarBubblesView.lock();
    }
    std::shared_ptr<NSLayoutConstraint> containerLeftMarginConstraint() const {
        return outlets_.containerLeftMarginConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> containerRightMarginConstraint() const {
        return outlets_.containerRightMarginConstraint.lock();
    }

    double containerMargin() const { return containerMargin_; }
    // Both side margins of the card, laid out at once.
    void setContainerMargin(double margin);

    virtual void styleContainerView();
    virtual void styleApproverLabel();
    virtual void stylePolicyOwnersLabel();
    virtual void setApproverAvatar(const std::optional<std::string>& url);
    virtual void setPolicyOwnerAvatars(const std::vector<std::string>& urls, std::int64_t numberOfExtras);

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

private:
    Outlets outlets_;
    double containerMargin_ = 5;
};
