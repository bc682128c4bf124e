#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/BaseModalViewController.h"

class UIButton;
class UIImageView;
class UILabel;
class UIShadowView;

// The dialog in which the creator of a group workspace picks a plan
// ("CreateGroupPolicyPlanModalView"): a title, Cancel and two tappable cards, "collect" and
// "control". A card tap runs that card's script function and leaves the rest (closing,
// creating) to the scripts; Cancel closes the dialog like a tap outside it. An empty "collect"
// shows only the "control" card. Main thread only.
class CreateGroupPolicyPlanModalViewController : public BaseModalViewController {
public:
    CreateGroupPolicyPlanModalViewController();
    explicit CreateGroupPolicyPlanModalViewController(std::string nibName);

    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<UIButton> cancelButton() const { return cancelButton_.lock(); }
    std::shared_ptr<UIShadowView> collectRoundedShadowOutlineView() const {
        return collectRoundedShadowOutlineView_.lock();
    }
    std::shared_ptr<UIImageView> collectPolicyIconImageView() const {
        return collectPolicyIconImageView_.lock();
    }
    std::shared_ptr<UILabel> collectPolicyDescriptionLabel() const {
        return collectPolicyDescriptionLabel_.lock();
    }
    std::shared_ptr<UILabel> collectPolicyTitleLabel() const { return collectPolicyTitleLabel_.lock(); }
    std::shared_ptr<UILabel> controlPolicyTitleLabel() const { return controlPolicyTitleLabel_.lock(); }
    std::shared_ptr<UIImageView> controlPolicyIconImageView() const {
        return controlPolicyIconImageView_.lock();
    }
    std::shared_ptr<UILabel> controlPolicyDescriptionLabel() const {
        return controlPolicyDescriptionLabel_.lock();
    }
    std::shared_ptr<UIShadowView> controlRoundedShadowOutlineView() const {
        return controlRoundedShadowOutlineView_.lock();
    }

    std::string name() const override { return "CreateGroupPolicyPlanModalView"; }
    // A title update, or a "data" whose two cards are usable (answered true); anything else is
    // answered false and changes nothing.
    bool setViewModel(const Value& model) override;
    void postViewDidLoad() override;
    void configure(const Value& data) override;
    // Fills the dialog from "data" and puts the tap actions on the cards and Cancel.
    void configurePlanCards(const Value& data);

    // The nib "CreateGroupPolicyPlanModalView": builds the views and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

protected:
    std::vector<std::shared_ptr<UIView>> choiceControls() const override;

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UIButton> cancelButton_;
    std::weak_ptr<UIShadowView> collectRoundedShadowOutlineView_;
    std::weak_ptr<UIImageView> collectPolicyIconImageView_;
    std::weak_ptr<UILabel> collectPolicyDescriptionLabel_;
    std::weak_ptr<UILabel> collectPolicyTitleLabel_;
    std::weak_ptr<UILabel> controlPolicyTitleLabel_;
    std::weak_ptr<UIImageView> controlPolicyIconImageView_;
    std::weak_ptr<UILabel> controlPolicyDescriptionLabel_;
    std::weak_ptr<UIShadowView> controlRoundedShadowOutlineView_;
};
