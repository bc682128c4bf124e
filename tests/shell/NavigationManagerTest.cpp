/*
 * Sends navigation commands from the scripts and checks which controller ends up on the root,
 * which lifecycle events fire and which notifications are posted. Requests that cannot run at once
 * are the main concern: a push waits for a running dismissal, a modal waits for the browser to
 * close, and an alert in the way is dismissed before a retry. Most commands finish on a later
 * turn, so tests settle before looking at the result, and skip it where the state in between is
 * what matters.
 */
#include <gtest/gtest.h>

#include "app/hybrid/ReactNativeManager.h"
#include "app/pagecore/ModalNavigationController.h"
#include "app/runtime/DAVO.h"
#include "app/shell/NavigationManager.h"
#include "app/uikit/FadeTransition.h"
#include "platform/components/alerts/AlertController.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/safari/SFSafariViewController.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "tests/shell/PageFixture.h"

class NavigationManagerTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The observers keep adding to these vectors, so each test compares running totals from
        // its own start, not the effect of the last command alone.
        pushes = observe("WillPushNewPage");
        pops = observe("WillPopCurrentPage");
    }
    NavigationManager& manager() { return NavigationManager::instance(); }

    std::shared_ptr<std::vector<NSNotification>> pushes;
    std::shared_ptr<std::vector<NSNotification>> pops;
};

TEST_F(NavigationManagerTest, AnUnknownTypeIsLoggedAndPushedLikePushView) {
    EXPECT_EQ(evalString("nav('jumpAround', page('Odd'), lifecycle('Odd'))"), "true");
    settle();
    // The mistake is logged but the page is not lost: it is presented and announced like any push.
    EXPECT_TRUE(systemLogged("Invalid navigation string passed"));
    EXPECT_EQ(root()->presentedViewController(), page("Odd"));
    EXPECT_EQ(pushes->size(), 1u);
}

TEST_F(NavigationManagerTest, APushDuringADismissalWaitsForItAndTheLastRequestWins) {
    eval("nav('pushViewModally', page('Modal', {animated: true}), lifecycle('Modal'))");
    settle();
    ASSERT_EQ(root()->presentedViewController(), page("Modal"));

    eval("nav('dismissModal')");
    // The flag is up as soon as the dismissal starts. There is no settle before the two pushes, so
    // both arrive while it runs.
    EXPECT_TRUE(manager().activelyDismissingViewController());
    eval("nav('pushView', page('First'), lifecycle('First'))");
    eval("nav('pushView', page('Second'), lifecycle('Second'))");
    EXPECT_EQ(pushes->size(), 1u);  // only the modal's so far

    settle();
    EXPECT_FALSE(manager().activelyDismissingViewController());
    EXPECT_EQ(root()->presentedViewController(), page("Second"));
    // One for the modal and one for Second. First was replaced while waiting, so it was neither
    // announced nor entered.
    EXPECT_EQ(pushes->size(), 2u);
    EXPECT_EQ(evalString("events.indexOf('First.onEnter')"), "-1");
    EXPECT_NE(evalString("events.indexOf('Second.onEnter')"), "-1");
}

TEST_F(NavigationManagerTest, ATitledModalIsWrappedWithTheCancelButtonOfTheScripts) {
    // onShouldDismissModal only answers true and records nothing, so it adds no entry to the
    // events compared below.
    eval(
        "nav('pushViewModally', page('Titled', {hasTitle: true, animated: true, modalCancelString: "
        "'Close'}), "
        "Object.assign(lifecycle('Titled'), {onShouldDismissModal: function () { return true; }}))");
    EXPECT_EQ(root()->presentedViewController(), nullptr);  // on a later turn
    settle();
    auto wrapper = std::dynamic_pointer_cast<ModalNavigationController>(root()->presentedViewController());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->topViewController(), page("Titled"));
    auto cancel = wrapper->navigationBar()->topItem()->leftBarButtonItem();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->title(), "Close");
    EXPECT_EQ(cancel->style(), UIBarButtonItemStyle::Done);
    EXPECT_EQ(wrapper->overrideUserInterfaceStyle(), UIUserInterfaceStyle::Light);
    EXPECT_EQ(pushes->size(), 1u);

    // Before sign-in too, the modal the root presents is the active controller: Cancel asks the
    // scripts to dismiss its page.
    eval("davoCall('davoSetGlobalCallback', 'dismissModal', record('dismiss'))");
    EXPECT_TRUE(AppDriver::tap("Close"));
    // The callback only records, so "dismiss" proves that Cancel asked the scripts; the page is
    // not closed by the button itself.
    EXPECT_EQ(events(), "onCreate:Titled Titled.onEnter dismiss");
    EXPECT_FALSE(logged("Failed to find modal to dismiss"));
}

TEST_F(NavigationManagerTest, AModalThatFadesInKeepsItsTransitionWithTheManager) {
    eval("nav('pushViewModally', page('Faded', {animated: true, shouldFadeIn: true}), lifecycle('Faded'))");
    settle();
    auto faded = page("Faded");
    ASSERT_NE(faded, nullptr);
    // A controller refers to its transitioning delegate weakly, as in UIKit, so the manager has to
    // hold the transition or the fade would lose it.
    ASSERT_NE(manager().fadeTransition(), nullptr);
    EXPECT_EQ(faded->transitioningDelegate(), manager().fadeTransition());
    EXPECT_EQ(faded->modalPresentationStyle(), UIModalPresentationStyle::FullScreen);  // the root's choice
    EXPECT_EQ(faded->view()->alpha(), 1);
}

TEST_F(NavigationManagerTest, AModalWithoutAnimationIsLaidOverTheContainerQuietly) {
    eval("nav('pushViewModally', page('Over', {hasTitle: true}), lifecycle('Over'))");
    // Checked without a settle: unlike an animated modal, the overlay is in place when the command
    // returns.
    auto over = page("Over");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->parentViewController(), root());
    EXPECT_EQ(over->view()->superview(), root()->view());
    EXPECT_EQ(over->view()->frame(), root()->view()->bounds());
    // hasTitle is set, but a modal without animation gets no navigation controller around it, and
    // so no bar or cancel button.
    EXPECT_EQ(over->navigationController(), nullptr);  // the bare page
    EXPECT_EQ(manager().modalWithoutAnimation(), over);
    settle();
    // Laying the page over posts no push notification, while taking it away below does post a pop.
    EXPECT_TRUE(pushes->empty());

    eval("nav('dismissModal')");
    EXPECT_EQ(over->parentViewController(), nullptr);
    EXPECT_EQ(over->view()->superview(), nullptr);
    EXPECT_EQ(manager().modalWithoutAnimation(), nullptr);
    EXPECT_EQ(pops->size(), 1u);
}

TEST_F(NavigationManagerTest, AModalAskedForWhileTheBrowserIsOpenWaitsForItToClose) {
    // The browser is only registered as open, not presented, so the wait cannot come from the root
    // being occupied.
    auto browser = std::make_shared<SFSafariViewController>(NSURL::URLWithString("https://example.com"));
    DAVO::instance().setSafariViewController(browser);
    eval("nav('pushViewModally', page('Later', {animated: true}), lifecycle('Later'))");
    settle();
    EXPECT_EQ(root()->presentedViewController(), nullptr);

    // Cleared before the notification is posted, so that the waiting request no longer finds a
    // browser when it is taken up again.
    DAVO::instance().setSafariViewController(nullptr);
    NSNotificationCenter::defaultCenter().postNotificationName("SafariViewControllerClosed");
    settle();
    EXPECT_EQ(root()->presentedViewController(), page("Later"));
}

TEST_F(NavigationManagerTest, AnAlertInTheWayIsDismissedAndTheRequestRetried) {
    auto alert = std::make_shared<UIAlertController>("Oops", "Sign in failed", UIAlertControllerStyle::Alert);
    // A system alert, the app's own alert and an image picker are all treated as passing obstacles
    // that may be dismissed.
    std::vector<std::shared_ptr<UIViewController>> inTheWay = {
        alert, std::make_shared<AlertController>("Oops", "Try again", AlertControllerStyle::ActionSheet),
        std::make_shared<UIImagePickerController>()};
    int retries = 0;
    for (const auto& controller : inTheWay) {
        root()->presentViewController(controller, false, nullptr);
        settle();
        // The answer is false because the page cannot be presented now; the controller is
        // dismissed and the retry is called once it has gone.
        EXPECT_FALSE(
            manager().ensureViewControllerCanPresentPageOrRetry(controller, [&retries] { ++retries; }));
        settle();
        EXPECT_EQ(root()->presentedViewController(), nullptr);
    }
    EXPECT_EQ(retries, 3);

    // The details are the alert's message, not its title, so the log says what stood in the way.
    // For a controller that is no alert, the check further down expects its class in angle
    // brackets.
    manager().logIssueWhenPresentingPageWithProperties(Value(Value::Dictionary{{"name", "Expense"}}), alert);
    EXPECT_TRUE(
        logged("[alrt] Unable to present page with name: 'Expense', from active ViewController with "
               "details: 'Sign in failed'"));

    // A controller that is no container, and no alert, is refused without a retry.
    auto plain = std::make_shared<UIViewController>();
    EXPECT_FALSE(manager().ensureViewControllerCanPresentPageModally(plain, true, [&retries] { ++retries; }));
    EXPECT_TRUE(manager().ensureViewControllerCanPresentPageModally(root(), true, nullptr));
    settle();
    // Still 3 from the loop: neither the refused plain controller nor the accepted root called the
    // retry.
    EXPECT_EQ(retries, 3);
    manager().logIssueWhenPresentingPageWithProperties(Value(Value::Dictionary{{"name", "Expense"}}), plain);
    EXPECT_TRUE(logged("details: '<UIViewController>'"));
}

TEST_F(NavigationManagerTest, PoppingAndDismissingWithNothingThereOnlyLog) {
    eval("nav('popToPage', {pageToPopTo: 'Nowhere'})");
    EXPECT_TRUE(
        systemLogged("PopToPage for Nowhere failed because the page was not found in the navigation stack."));
    // The page is looked up before anything is announced, so a failed search posts no pop.
    EXPECT_TRUE(pops->empty());

    eval("nav('dismissModal')");
    EXPECT_TRUE(logged("[hmmm] Attempted to dismiss modal, but there is nothing to dismiss"));
    // dismissModal announces the pop before it finds that there is nothing to dismiss, so the
    // count rises all the same.
    EXPECT_EQ(pops->size(), 1u);
    // The flag must not stay up here, or every later push would wait for a dismissal that never
    // ends.
    EXPECT_FALSE(manager().activelyDismissingViewController());

    eval("nav('popLastPage'); nav('popAllPages'); nav('replaceDetailWithEmptyPage')");
    // One from dismissModal above and two from these three commands, so one of them posts nothing.
    EXPECT_EQ(pops->size(), 3u);
    EXPECT_EQ(root()->presentedViewController(), nullptr);
}

TEST_F(NavigationManagerTest, TheSideMenuPageBecomesTheRootsFirstChild) {
    eval("nav('pushView', page('SignIn'), lifecycle('SignIn'))");
    settle();
    eval("nav('pushSlidingMenuPage', page('Menu'), lifecycle('Menu'))");
    settle();
    auto menu = page("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(root()->presentedViewController(), nullptr);  // the sign-in page went
    ASSERT_FALSE(root()->childViewControllers().empty());
    // The menu has to be first among the children, and it fills the root.
    EXPECT_EQ(root()->childViewControllers().front(), menu);
    EXPECT_EQ(menu->view()->superview(), root()->view());
    EXPECT_EQ(menu->view()->frame(), root()->view()->bounds());
    EXPECT_NE(evalString("events.indexOf('Menu.onEnter')"), "-1");
}

TEST_F(NavigationManagerTest, ATabBarPageIsPushedOnTheActiveContainerWithItsTabPagesMade) {
    // Called without nav, which can send only one page. After the tab bar's own properties, names
    // and callback comes the number of tabs, 2, and then the same group of three for each tab.
    eval(R"(
        davoCall('davoNavigationManager', 'pushTabBarController',
                 JSON.stringify(page('Tabs', {initialSelectedIndex: 1})), JSON.stringify(['onCreate']),
                 lifecycle('Tabs').onCreate, 2,
                 JSON.stringify(page('One')), JSON.stringify(['onDestroy']), lifecycle('One').onDestroy,
                 JSON.stringify(page('Two')), JSON.stringify(['onDestroy']), lifecycle('Two').onDestroy);
    )");
    settle();
    EXPECT_EQ(root()->presentedViewController(), page("Tabs"));
    // No notification for this push; the tab pages were made (and, kept by a page that has no
    // tabs, went).
    EXPECT_TRUE(pushes->empty());
    EXPECT_EQ(events(), "onCreate:Tabs One.onDestroy Two.onDestroy");
}

TEST_F(NavigationManagerTest, ADismissalThatCannotStartHoldsNothingBackAndTheNewAppIsLeftAlone) {
    // Asked while the modal is still coming in, the platform refuses the dismissal: later
    // requests must not wait for a completion that never comes.
    eval("nav('pushViewModally', page('Coming', {animated: true}), lifecycle('Coming'))");
    // Runs the waiting turns without letting the animation play out, so the modal is caught
    // halfway in; the assertion below makes sure of it.
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(page("Coming")->isBeingPresented());
    eval("nav('dismissModal')");
    // Had the flag been raised for the refused dismissal, the push of After would never be carried
    // out.
    EXPECT_FALSE(manager().activelyDismissingViewController());
    settle();
    eval("nav('pushView', page('After'), lifecycle('After'))");
    settle();
    EXPECT_EQ(root()->presentedViewController(), page("After"));

    // Clears the root without animation, so that the new app can be presented on it.
    root()->popViewController(false);
    settle();
    auto newApp = ReactNativeManager::shared().vc();
    root()->presentViewController(newApp, false, nullptr);
    settle();
    eval("nav('dismissModal')");
    settle();
    // The scripts' dismissModal does not reach the new app's controller: it is skipped with a log
    // line and the controller stays presented.
    EXPECT_TRUE(logged("[info] Skipped dismissModal, because it is NewHub app"));
    EXPECT_EQ(root()->presentedViewController(), newApp);
    // That controller comes from a shared manager, so it is taken off the root here instead of
    // being left presented for later tests.
    root()->dismissViewControllerAnimated(false, nullptr);
}
