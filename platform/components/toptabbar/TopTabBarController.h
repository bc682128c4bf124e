#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/components/toptabbar/TopTabBarDelegate.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UIViewController.h"

class TopTabBar;
class TopTabBarControllerDelegate;
class TopTabBarItem;
class TopTabBarShadowView;

// The top tab bar kit's controller: a TopTabBar over the view of the selected controller, with
// a drop shadow along the bar. Every controller given is a child; only the selected one's view
// is shown, inside the content container (the first subview of the controller's view). Each controller's tab
// item is the one given for it, else an item titled with the controller's title.
//
// Layout (viewDidLayoutSubviews): the bar at its default height along the edge that
// positionForBar names (the bottom unless overridden), the shadow view over the bar, the
// selected view filling the rest.
//
// Main thread only. Make it with std::make_shared.
class TopTabBarController : public UIViewController, public TopTabBarDelegate {
public:
    TopTabBarController();
    ~TopTabBarController() override;

    std::shared_ptr<TopTabBar> tabBar() const { return tabBar_; }
    std::shared_ptr<TopTabBarShadowView> shadowView() const { return shadowView_; }
    std::shared_ptr<UIView> contentContainerView() const { return contentContainerView_; }

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return viewControllers_; }
    // Selects nothing; the first of them is not selected automatically.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers);
    std::shared_ptr<UIViewController> selectedViewController() const { return selectedViewController_; }
    // A controller that is not one of viewControllers() selects nothing. Tells no delegate.
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    std::shared_ptr<TopTabBarItem> tabBarItemForViewController(
        const std::shared_ptr<UIViewController>& controller);
    void setTabBarItemForViewController(const std::shared_ptr<UIViewController>& controller,
                                        std::shared_ptr<TopTabBarItem> item);

    std::shared_ptr<TopTabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TopTabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    // Where the bar sits.
    virtual UIBarPosition positionForBar(const TopTabBar& bar) const { return UIBarPosition::Bottom; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The bar's delegate: the user's selections.
    bool tabBarShouldSelectItem(TopTabBar& tabBar, const std::shared_ptr<TopTabBarItem>& item) override;
    void tabBarDidSelectItem(TopTabBar& tabBar, const std::shared_ptr<TopTabBarItem>& item) override;

private:
    std::shared_ptr<UIViewController> controllerForItem(const std::shared_ptr<TopTabBarItem>& item) const;

    std::shared_ptr<TopTabBar> tabBar_;
    std::shared_ptr<TopTabBarShadowView> shadowView_;
    std::shared_ptr<UIView> contentContainerView_;
    std::vector<std::shared_ptr<UIViewController>> viewControllers_;
    std::shared_ptr<UIViewController> selectedViewController_;
    std::map<const UIViewController*, std::shared_ptr<TopTabBarItem>> items_;
    std::weak_ptr<TopTabBarControllerDelegate> delegate_;
};
