#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;
class UIShadowView;

// A workspace plan card (nib "PolicyPlanViewCell"): icon, name, description, an optional price
// and a button, or a check mark while the plan cannot be chosen. No behaviour of its own: the
// pages' filling gives it all content and look.
class PolicyPlanViewCell : public ListBaseViewCell {
public:
    static constexpr double kOutlineHeight = 300;
    static constexpr double kOutlineTopMargin = 10;

    struct Outlets {
        std::weak_ptr<UILabel> policyTypeLabel;
        std::weak_ptr<UIShadowView> roundedOutlineShadowView;
        std::weak_ptr<UIButton> actionButton;
        std::weak_ptr<UIImageView> policyIconImageView;
        std::weak_ptr<UIImageView> checkmarkImageView;
        std::weak_ptr<UILabel> policyDescriptionLabel;
        std::weak_ptr<UILabel> priceLabel;
        std::weak_ptr<UILabel> priceDescriptionLabel;
        // Held strongly: one of the two is off while the other is on (a price shown or not), and
        // an inactive constraint has no other owner.
        std::shared_ptr<NSLayoutConstraint> policyLabelCenterConstraint;
        std::shared_ptr<NSLayoutConstraint> policyLabelLeadingConstraint;
        std::weak_ptr<NSLayoutConstraint> roundedOutlineBottomMarginConstraint;
        std::weak_ptr<NSLayoutConstraint> roundedOutlineTopMarginConstraint;
    };
    std::shared_ptr<UILabel> policyTypeLabel() const { return outlets_.policyTypeLabel.lock(); }
    std::shared_ptr<UIShadowView> roundedOutlineShadowView() const {
        return outlets_.roundedOutlineShadowView.lock();
    }
    std::shared_ptr<UIButton> actionButton() const { return outlets_.actionButton.lock(); }
    std::shared_ptr<UIImageView> policyIconImageView() const { return outlets_.policyIconImageView.lock(); }
    std::shared_ptr<UIImageView> checkmarkImageView() const { return outlets_.checkmarkImageView.lock(); }
    std::shared_ptr<UILabel> policyDescriptionLabel() const { return outlets_.policyDescriptionLabel.lock(); }
    std::shared_ptr<UILabel> priceLabel() const { return outlets_.priceLabel.lock(); }
    std::shared_ptr<UILabel> priceDescriptionLabel() const { return outlets_.priceDescriptionLabel.lock(); }
    const std::shared_ptr<NSLayoutConstraint>& policyLabelCenterConstraint() const {
        return outlets_.policyLabelCenterConstraint;
    }
    const std::shared_ptr<NSLayoutConstraint>& policyLabelLeadingConstraint() const {
        return outlets_.policyLabelLeadingConstraint;
    }
    std::shared_ptr<NSLayoutConstraint> roundedOutlineBottomMarginConstraint() const {
        return outlets_.roundedOutlineBottomMarginConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> roundedOutlineTopMarginConstraint() const {
        return outlets_.roundedOutlineTopMarginConstraint.lock();
    }
    // The space above the card as the layout gives it.
    double baseTopMargin() const { return kOutlineTopMargin; }

    // The card with its current margins, inside the cell's own margins.
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
