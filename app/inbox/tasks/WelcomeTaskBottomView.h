#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class UIShadowView;
class UITextField;

// The welcome task's bottom area (nib "WelcomeTaskBottomView"): a header for individuals over
// the track and submit cards, a header for groups over the collect and control cards. The cards
// carry the tags 0 to 3 in that order and start empty: the task puts an option view in each.
// Outlets do not own their views. No behaviour of its own.
class WelcomeTaskBottomView : public UIView {
public:
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    std::shared_ptr<UIShadowView> trackView() const { return trackView_.lock(); }
    std::shared_ptr<UIShadowView> submitView() const { return submitView_.lock(); }
    std::shared_ptr<UIShadowView> collectView() const { return collectView_.lock(); }
    std::shared_ptr<UIShadowView> controlView() const { return controlView_.lock(); }
    std::shared_ptr<UITextField> individualsHeader() const { return individualsHeader_.lock(); }
    std::shared_ptr<UITextField> groupsHeader() const { return groupsHeader_.lock(); }

private:
    std::weak_ptr<UIShadowView> trackView_;
    std::weak_ptr<UIShadowView> submitView_;
    std::weak_ptr<UIShadowView> collectView_;
    std::weak_ptr<UIShadowView> controlView_;
    std::weak_ptr<UITextField> individualsHeader_;
    std::weak_ptr<UITextField> groupsHeader_;
};
