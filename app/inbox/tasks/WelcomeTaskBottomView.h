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

    struct Outlets {
        std::weak_ptr<UIShadowView> trackView;
        std::weak_ptr<UIShadowView> submitView;
        std::weak_ptr<UIShadowView> collectView;
        std::weak_ptr<UIShadowView> controlView;
        std::weak_ptr<UITextField> individualsHeader;
        std::weak_ptr<UITextField> groupsHeader;
    };
    std::shared_ptr<UIShadowView> trackView() const { return outlets_.trackView.lock(); }
    std::shared_ptr<UIShadowView> submitView() const { return outlets_.submitView.lock(); }
    std::shared_ptr<UIShadowView> collectView() const { return outlets_.collectView.lock(); }
    std::shared_ptr<UIShadowView> controlView() const { return outlets_.controlView.lock(); }
    std::shared_ptr<UITextField> individualsHeader() const { return outlets_.individualsHeader.lock(); }
    std::shared_ptr<UITextField> groupsHeader() const { return outlets_.groupsHeader.lock(); }

private:
    Outlets outlets_;
};
