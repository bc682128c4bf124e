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
// pages' filling gives it all content and look. The two name constraints are held strongly,
// since an inactive constraint has no other owner.
class PolicyPlanViewCell : public ListBaseViewCell {
public:
    static constexpr double kOutlineHeight = 300;
    static constexpr double kOutlineTopMargin = 10;

    std::shared_ptr<UILabel> policyTypeLabel() const { return policyTypeLabel_.lock(); }
    std::shared_ptr<UIShadowView> roundedOutlineShadowView() const {
        return roundedOutlineShadowView_.lock();
    }
    std::shared_ptr<UIButton> actionButton() const { return actionButton_.lock(); }
    std::shared_ptr<UIImageView> policyIconImageView() const { return policyIconImageView_.lock(); }
    std::shared_ptr<UIImageView> checkmarkImageView() const { return checkmarkImageView_.lock(); }
    std::shared_ptr<UILabel> policyDescriptionLabel() const { return policyDescriptionLabel_.lock(); }
    std::shared_ptr<UILabel> priceLabel() const { return priceLabel_.lock(); }
    std::shared_ptr<UILabel> priceDescriptionLabel() const { return priceDescriptionLabel_.lock(); }
    const std::shared_ptr<NSLayoutConstraint>& policyLabelCenterConstraint() const {
        return policyLabelCenterConstraint_;
    }
    const std::shared_ptr<NSLayoutConstraint>& policyLabelLeadingConstraint() const {
        return policyLabelLeadingConstraint_;
    }
    std::shared_ptr<NSLayoutConstraint> roundedOutlineBottomMarginConstraint() const {
        return roundedOutlineBottomMarginConstraint_.lock();
    }
    std::shared_ptr<NSLayoutConstraint> roundedOutlineTopMarginConstraint() const {
        return roundedOutlineTopMarginConstraint_.lock();
    }
    // The space above the card as the layout gives it.
    double baseTopMargin() const { return kOutlineTopMargin; }

    // The card with its current margins, inside the cell's own margins.
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> policyTypeLabel_;
    std::weak_ptr<UIShadowView> roundedOutlineShadowView_;
    std::weak_ptr<UIButton> actionButton_;
    std::weak_ptr<UIImageView> policyIconImageView_;
    std::weak_ptr<UIImageView> checkmarkImageView_;
    std::weak_ptr<UILabel> policyDescriptionLabel_;
    std::weak_ptr<UILabel> priceLabel_;
    std::weak_ptr<UILabel> priceDescriptionLabel_;
    std::shared_ptr<NSLayoutConstraint> policyLabelCenterConstraint_;
    std::shared_ptr<NSLayoutConstraint> policyLabelLeadingConstraint_;
    std::weak_ptr<NSLayoutConstraint> roundedOutlineBottomMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> roundedOutlineTopMarginConstraint_;
};
