#pragma once

#include <memory>
#include <optional>

#include "platform/components/toptabbar/TopTabBarController.h"

class UIView;

// The top tab bar laid directly under the navigation bar: the bar starts `navigationBarHeight`
// points from the top, the selected tab fills the rest below it, and the bar casts no shadow.
class TopAlignedTabBarController : public TopTabBarController {
public:
    TopAlignedTabBarController() = default;

    UIBarPosition positionForBar(const TopTabBar& bar) const override { return UIBarPosition::Top; }

    // The selected holder's item among the bar's items; nothing without a selection.
    std::optional<std::size_t> selectedIndex();
    // The first subview of the view that is the bar's drop shadow.
    std::shared_ptr<UIView> tabBarShadowView() const;
    double navigationBarHeight() const { return navigationBarHeight_; }
    void setNavigationBarHeight(double height) { navigationBarHeight_ = height; }
    void layoutBelowNavigationBar();

    void viewDidLayoutSubviews() override;

private:
    double navigationBarHeight_ = 0;
};
