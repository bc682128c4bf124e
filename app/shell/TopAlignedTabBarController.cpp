/*
 * Replaces the base class's layout with one that stacks the bar and the content below the
 * navigation bar. Frames are recomputed from navigationBarHeight_ on every layout pass, so a new
 * height shows at the next pass or after a direct call to layoutBelowNavigationBar.
 */
#include "app/shell/TopAlignedTabBarController.h"

#include <algorithm>

#include "platform/components/toptabbar/TopTabBar.h"
#include "platform/components/toptabbar/TopTabBarShadowView.h"
#include "platform/uikit/UIView.h"

std::optional<std::size_t> TopAlignedTabBarController::selectedIndex() {
    auto selected = selectedViewController();
    if (!selected) return std::nullopt;
    auto item = tabBarItemForViewController(selected);
    const auto& items = tabBar()->items();
    auto found = std::find(items.begin(), items.end(), item);
    // An item absent from the bar gives no index rather than one past the end.
    if (found == items.end()) return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

std::shared_ptr<UIView> TopAlignedTabBarController::tabBarShadowView() const {
    // Asking for the shadow must not load the view, so a view not yet loaded gives null.
    auto root = viewIfLoaded();
    if (!root) return nullptr;
    for (const auto& subview : root->subviews()) {
        if (std::dynamic_pointer_cast<TopTabBarShadowView>(subview)) return subview;
    }
    return nullptr;
}

void TopAlignedTabBarController::viewDidLayoutSubviews() {
    // The base class goes first, so that the frames set afterwards are the ones that stay.
    TopTabBarController::viewDidLayoutSubviews();
    layoutBelowNavigationBar();
}

void TopAlignedTabBarController::layoutBelowNavigationBar() {
    auto root = view();
    CGRect bounds = root->bounds();
    double height =
        TopTabBar::defaultHeightForBarPosition(UIBarPosition::Top, TopTabBarItemAppearance::Titles);
    CGRect bar(bounds.minX(), navigationBarHeight_, bounds.width(), height);
    tabBar()->setFrame(bar);

    // With a navigation bar ending at 88, a tab bar 48 high and bounds 800 high, the content
    // starts at 136 and is 664 high.
    CGRect content(bounds.minX(), bar.maxY(), bounds.width(), bounds.height() - bar.maxY());
    std::shared_ptr<UIView> contentView;
    if (auto selected = selectedViewController()) {
        contentView = selected->view();
    } else if (!root->subviews().empty()) {
        contentView = root->subviews().front();
    }
    if (contentView) {
        contentView->setFrame(content);
        contentView->setHidden(false);
    }
    if (auto shadow = tabBarShadowView()) shadow->removeFromSuperview();
}
