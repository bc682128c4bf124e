#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/pagecore/BaseViewController.h"
#include "app/pagecore/SlidingMenu.h"
#include "app/runtime/ScriptValue.h"
#include "platform/components/sidemenu/SideMenuContainerDelegate.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"

class NavigationMenuViewController;
class SideMenuContainerViewController;
class UIScrollView;

// The page that frames the signed-in classic application (view name "SlidingMenuView"): a
// sliding side-menu container whose centre is the initial controller of the storyboard
// "Storyboard" and whose left panel is the navigation menu. It hands the menu's model from the
// scripts to the menu page, opens and closes the menu, tells the scripts when the menu starts
// opening and when a tab page has been made, freezes the current page's scrolling while the
// menu is open, and keeps its navigation controller's swipe-back gesture from starting while
// it is on screen.
//
// The page reports "onCreate" only once the menu page's view has loaded. Models apply one key
// per call, the first known key in a fixed order.
//
// Main thread only. Make it with std::make_shared.
class SlidingMenuViewController : public BaseViewController,
                                  public SideMenuContainerDelegate,
                                  public UIGestureRecognizerDelegate,
                                  public SlidingMenu {
public:
    SlidingMenuViewController() = default;

    // The side menu of the page tree, or nothing.
    static std::shared_ptr<SlidingMenuViewController> current();

    const ScriptValue& onInternalPageCreatedCallback() const { return onInternalPageCreatedCallback_; }
    void setOnInternalPageCreatedCallback(ScriptValue callback) {
        onInternalPageCreatedCallback_ = std::move(callback);
    }
    const ScriptValue& onMenuWillOpenCallback() const { return onMenuWillOpenCallback_; }
    void setOnMenuWillOpenCallback(ScriptValue callback) { onMenuWillOpenCallback_ = std::move(callback); }

    std::string name() const override { return "SlidingMenuView"; }
    bool shouldShowCancelButton() const override { return false; }
    bool setViewModel(const Value& model) override;
    // "closeLeftPanel" closes the menu and answers true; the arguments are ignored.
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    // Builds the container; the base's step (onCreate) runs once the menu page's view has loaded.
    void postViewDidLoad() override;

    // The side-menu container: the first child, when it is one.
    std::shared_ptr<SideMenuContainerViewController> menuContainer() const;
    // The container's centre; the split view host.
    std::shared_ptr<UIViewController> centreViewController() const override;
    // The container's left panel as the menu page.
    std::shared_ptr<NavigationMenuViewController> navigationMenu() const;

    // These do nothing without a container.
    void openLeftPanel();
    void closeLeftPanel() override;
    bool isLeftPanelOpen() const override;
    // The navigation menu's gradient, after the title colours changed.
    void applyMenuColours() override;
    // The first scroll view of the selected tab's page, depth first, the page's view first.
    std::shared_ptr<UIScrollView> currentPageScrollView() const;

    // The container's events.
    void leftWillOpen() override;
    void leftDidClose() override;

    // Tells the scripts that the tab page of that name has been made.
    void reportInternalPageCreated(const std::string& pageName);

    void viewWillTransitionToSize(
        CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Answers false: while the page is the delegate of the swipe-back gesture it never starts.
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

protected:
    virtual std::shared_ptr<UIViewController> makeCentreViewController();
    virtual std::shared_ptr<NavigationMenuViewController> makeNavigationMenu();

private:
    void setUpMenuContainer();
    void setCurrentPageScrollEnabled(bool enabled) const;

    ScriptValue onInternalPageCreatedCallback_;
    ScriptValue onMenuWillOpenCallback_;
};
