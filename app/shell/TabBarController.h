#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/capture/CaptureFloatingButtons.h"
#include "app/pagecore/MainTabBar.h"
#include "platform/components/floatingbutton/FloatingActionButtonDelegate.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UITabBarController.h"
#include "platform/uikit/UITabBarControllerDelegate.h"

class BaseViewController;
class FloatingActionButton;
class GenericTabViewController;
class PassthroughView;

// The main tab bar of the signed-in application, made from the storyboard "TabBarController"
// inside the tab bar container. Each tab is a GenericTabViewController holding one page; the
// selected tab's page title and buttons are copied into the container's navigation item. Two
// floating buttons ride over the tabs: the receipt scan button and the (first hidden) GPS
// button, whose taps call the scripts' "capturely" and "gps" callbacks; both move out of the
// way of snackbars ("CapturelyButtonShouldAnimate").
//
// Main thread only. It is its own delegate and the delegate of its floating buttons.
class TabBarController : public UITabBarController,
                         public UITabBarControllerDelegate,
                         public FloatingActionButtonDelegate,
                         public MainTabBar,
                         public CaptureFloatingButtons {
public:
    TabBarController();
    ~TabBarController() override;

    // The main tab bar of the page tree, or nothing.
    static std::shared_ptr<TabBarController> main();

    std::shared_ptr<PassthroughView> floatingButtonContainer() const { return floatingButtonContainer_; }
    std::shared_ptr<FloatingActionButton> capturelyFloatingActionButton() const {
        return capturelyFloatingActionButton_;
    }
    std::shared_ptr<FloatingActionButton> gpsFloatingActionButton() const { return gpsFloatingActionButton_; }
    // The view's height minus the scan button's top edge, measured one main-queue pass after
    // the button is made.
    std::int32_t floatingActionButtonBottomMargin() const { return floatingActionButtonBottomMargin_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void createFloatingButtonsContainer();
    void createFloatingActionButtonForGPS();
    void createFloatingActionButtonForCapturely();
    // Moves the floating buttons up or down by the snackbar's height.
    void handleSnackBar(const NSNotification& notification);
    // Moves the scan button's origin to the point over the duration; when it ends the button is
    // hidden or shown, put back where it was when asked, and the block runs.
    void animateFABForCapturelyInboxTaskToPoint(CGPoint point, double duration, bool shouldHideFAB,
                                                bool shouldResetFAB, std::function<void()> block) override;
    void updateCapturelyFABVisibility(bool visible) override;
    void setGPSFABVisibility(bool visible) override;
    void updateTitleForPageOfSelectedTab(const std::shared_ptr<BaseViewController>& page) override;

    void tabBarControllerDidSelectViewController(
        UITabBarController& tabBarController, const std::shared_ptr<UIViewController>& controller) override;
    // Shows the page's title and right buttons, and its tab's menu button, in the container's
    // navigation bar.
    void updateTitleWithBaseViewController(const std::shared_ptr<BaseViewController>& page);
    // The tab's page, or nothing while the tab has none.
    std::shared_ptr<BaseViewController> baseViewControllerFromTab(
        const std::shared_ptr<UIViewController>& tab) const;
    void notifyCurrentTabHasBeenSelected();
    // The tab named exactly so, or nothing.
    std::shared_ptr<GenericTabViewController> tabWithName(const std::string& name) const;
    // Selects the named tab; false, with nothing changed, when there is none.
    bool setSelectTabWithName(const std::string& name);

    void floatingActionButtonTapped(FloatingActionButton& button) override;

private:
    std::shared_ptr<PassthroughView> floatingButtonContainer_;
    std::shared_ptr<FloatingActionButton> capturelyFloatingActionButton_;
    std::shared_ptr<FloatingActionButton> gpsFloatingActionButton_;
    std::int32_t floatingActionButtonBottomMargin_ = 0;
    NSNotificationCenter::Token snackBarObserver_ = 0;
};
