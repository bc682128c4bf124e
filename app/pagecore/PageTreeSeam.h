#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/CGGeometry.h"

class BaseViewController;
class GenericTabViewController;
class ListViewControllerDelegate;
class SlidingMenuViewController;
class TabBarController;
class TallyvaneRootViewController;
class UITabBarController;
class UIViewController;

// What the page core needs of classes that sit above it: the application delegate's root, the
// side menu, the tab bar and the navigation manager (shell), the list page (lists) and the
// expense page (expense). The
// owning library fills its hooks when it loads; while a hook is empty the lookups that need it
// answer nothing.
struct PageTreeSeam {
    static PageTreeSeam& shared();

    // shell: the application delegate's root view controller.
    std::function<std::shared_ptr<TallyvaneRootViewController>()> rootViewController;
    // shell: the controller when it is the side menu; the menu's centre; restyling its menu.
    std::function<std::shared_ptr<SlidingMenuViewController>(const std::shared_ptr<UIViewController>&)>
        asSlidingMenu;
    std::function<std::shared_ptr<UIViewController>(const SlidingMenuViewController&)> slidingMenuCentre;
    std::function<void(SlidingMenuViewController&)> applySlidingMenuColours;
    // shell: whether the side menu's panel is open; closing it.
    std::function<bool(const SlidingMenuViewController&)> isSlidingMenuLeftPanelOpen;
    std::function<void(SlidingMenuViewController&)> closeSlidingMenuLeftPanel;
    // shell: the controller when it is the main tab bar; the same as a tab bar controller; its
    // selected tab page.
    std::function<std::shared_ptr<TabBarController>(const std::shared_ptr<UIViewController>&)>
        asTabBarController;
    std::function<std::shared_ptr<UITabBarController>(const std::shared_ptr<TabBarController>&)>
        tabBarControllerBase;
    std::function<std::shared_ptr<GenericTabViewController>(const TabBarController&)> selectedTabPage;
    // shell: the name a tab page was given.
    std::function<std::string(const GenericTabViewController&)> tabName;
    // shell: shows the page's title and buttons in the tab bar holding it, when that is the main
    // tab bar and the page's tab is selected.
    std::function<void(const std::shared_ptr<UIViewController>& tabBarController,
                       const std::shared_ptr<BaseViewController>& page)>
        updateTabBarTitle;
    // shell: shows (true) or hides the main tab bar's floating scan button.
    std::function<void(TabBarController&, bool visible)> updateCapturelyFABVisibility;
    // shell: flies the floating scan button to the point over the duration, then hides it or
    // not, puts its frame back or not, and runs the block.
    std::function<void(TabBarController&, CGPoint point, double duration, bool shouldHideFAB,
                       bool shouldResetFAB, std::function<void()> block)>
        animateFABForCapturelyInboxTaskToPoint;
    // shell: shows (true) or hides the main tab bar's GPS button.
    std::function<void(TabBarController&, bool visible)> setGPSFABVisibility;
    // shell: the navigation manager's dismissal of the topmost modal.
    std::function<void()> dismissModal;
    // lists: the list delegate registered under the class name; the list page around a delegate.
    std::function<std::shared_ptr<ListViewControllerDelegate>(const std::string& className)> makeListDelegate;
    std::function<std::shared_ptr<BaseViewController>(std::shared_ptr<ListViewControllerDelegate>)>
        makeListPage;
    // expense: the expense page around the row table of the page name, or nothing when that
    // table may not serve an expense page of that name.
    std::function<std::shared_ptr<BaseViewController>(std::shared_ptr<ListViewControllerDelegate>,
                                                      const std::string& pageName)>
        makeExpensePage;
};
