#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "platform/uikit/UITabBarDelegate.h"
#include "platform/uikit/UIViewController.h"

class UITabBar;
class UITabBarControllerDelegate;
class UIView;

// A container showing one of its child controllers at a time above a tab bar of their tab
// bar items. The user's tap on an item asks the delegate, selects and then reports; selecting
// in code reports nothing. Only the selected child's view is in the view tree, so only it gets
// appearance calls; a change of selection on screen makes the outgoing child disappear and the
// incoming one appear at once.
//
// Main thread only. Make it with std::make_shared, then give it its controllers.
class UITabBarController : public UIViewController, public UITabBarDelegate {
public:
    static constexpr std::size_t NSNotFound = std::numeric_limits<std::size_t>::max();

    UITabBarController();
    ~UITabBarController() override;

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const {
        return childViewControllers();
    }
    // The controllers become the children; the selection stays on the same index when it
    // still exists, else goes to the first.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated);

    // NSNotFound without controllers.
    std::size_t selectedIndex() const { return selectedIndex_; }
    // Out of range: nothing changes.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<UIViewController> selectedViewController() const;
    // A controller that is not one of the tabs: nothing changes.
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    std::shared_ptr<UITabBar> tabBar();
    std::shared_ptr<UITabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    void loadView() override;
    void tabBarDidSelectItem(UITabBar& tabBar, const std::shared_ptr<UITabBarItem>& item) override;

private:
    void showSelected();
    void layoutTabSubviews();
    void syncTabBar();

    std::shared_ptr<UITabBar> tabBar_;
    std::shared_ptr<UIView> contentView_;
    std::size_t selectedIndex_ = NSNotFound;
    std::weak_ptr<UITabBarControllerDelegate> delegate_;
};
