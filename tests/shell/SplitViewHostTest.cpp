/*
 * Checks how the split view host shares the signed-in pages between a main and a detail navigation
 * stack, and how pages move when the width changes. Each test starts with signIn, which builds the
 * tree for a phone or a tablet and keeps the host; script commands then push, pop and present, and
 * settle lets the changes end. Stacks are mostly compared as text made by names, such as "tabs
 * Report Expense", with ViewManager telling which stack is main, detail or active. Size class
 * changes sent through AppDriver join the two columns and part them again.
 */
#include <gtest/gtest.h>

#include "app/pagecore/EmptyDetailViewController.h"
#include "app/pagecore/ModalNavigationController.h"
#include "app/pagecore/TabBarControllerContainer.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/DavoSplitViewHost.h"
#include "app/shell/MasterNavigationController.h"
#include "app/shell/SlidingMenuViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"

// The signed-in page tree as the scripts build it: the side-menu page, whose centre is the
// split view host of the storyboard, on a phone or on a tablet.
class SplitViewHostTest : public PageFixture {
protected:
    // Idiom, screen and window are set before the push, so the host is built for a tablet from the
    // start and does not have to change over. The 1024 by 768 used here is what the column widths
    // in the tests are worked out from.
    void signIn(bool tablet) {
        if (tablet) {
            UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
            UIScreen::mainScreen().setBounds(CGRect(0, 0, 1024, 768));
            root()->view()->window()->setFrame(CGRect(0, 0, 1024, 768));
        }
        eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
        settle();
        host = std::dynamic_pointer_cast<DavoSplitViewHost>(ViewManager::getSplitViewController());
        ASSERT_NE(host, nullptr);
    }
    // This and detail() ask ViewManager at each call, because a root page replaces the detail
    // controller and a collapsed host has none. A test that compares the old with the new keeps
    // its own pointer.
    std::shared_ptr<UINavigationController> main() { return ViewManager::getMainNavigationController(); }
    std::shared_ptr<UINavigationController> detail() { return ViewManager::getDetailNavigationController(); }
    // The names of the pages on a stack above the tab bar container.
    static std::string names(const std::shared_ptr<UINavigationController>& navigation) {
        std::string out;
        // A missing stack gives "(none)" and a stack without pages gives empty text, so the two
        // can be told apart in a failed comparison.
        if (!navigation) return "(none)";
        for (const auto& controller : navigation->viewControllers()) {
            if (!out.empty()) out += " ";
            // A base page is known by its own name, the two special controllers by a fixed word. A
            // controller of another kind still takes its place as "?", so it cannot slip through
            // unseen.
            if (auto base = std::dynamic_pointer_cast<BaseViewController>(controller)) {
                out += base->name();
            } else if (std::dynamic_pointer_cast<TabBarControllerContainer>(controller)) {
                out += "tabs";
            } else if (std::dynamic_pointer_cast<EmptyDetailViewController>(controller)) {
                out += "empty";
            } else {
                out += "?";
            }
        }
        return out;
    }

    std::shared_ptr<DavoSplitViewHost> host;
};

TEST_F(SplitViewHostTest, OnAPhoneTheHostIsOneColumnAndEveryPushLandsOnTheMainStack) {
    signIn(false);
    EXPECT_TRUE(host->isCollapsed());
    EXPECT_EQ(host->viewControllers().size(), 1u);  // the empty detail column was dropped
    EXPECT_EQ(detail(), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<MasterNavigationController>(main()), nullptr);
    EXPECT_EQ(names(main()), "tabs");
    EXPECT_EQ(host->delegate(), host);  // taken back from the main navigation controller
    // The active controller and the navigation controller are different questions: the first is
    // the container on top, here the host, the second the stack that takes the next push.
    EXPECT_EQ(ViewManager::getActiveViewController(), host);
    EXPECT_EQ(ViewManager::getNavigationController(), main());

    // isRootPageOfDetail asks for a new detail stack, but with one column there is none to
    // replace, so the page goes on the main stack like any other.
    eval("nav('pushView', page('Report', {isRootPageOfDetail: true}), lifecycle('Report'))");
    eval("nav('pushView', page('Expense'), lifecycle('Expense'))");
    settle();
    EXPECT_EQ(names(main()), "tabs Report Expense");
    EXPECT_EQ(main()->view()->frame(), host->view()->bounds());

    eval("nav('popLastPage')");
    settle();
    EXPECT_EQ(names(main()), "tabs Report");
    // The side menu's name pops back to the tab bar container.
    eval("nav('pushView', page('Expense2'), lifecycle('Expense2'))");
    // The name belongs to the side-menu page around the host and not to a page on this stack. Two
    // pages, Report and Expense2, go at once.
    eval("nav('popToPage', {pageToPopTo: 'SlidingMenuView'})");
    settle();
    EXPECT_EQ(names(main()), "tabs");

    // Without a detail column there is nothing to empty, and the command must not bring a second
    // column into being.
    eval("nav('replaceDetailWithEmptyPage')");
    EXPECT_EQ(host->viewControllers().size(), 1u);
}

TEST_F(SplitViewHostTest, OnATabletARootPageOfTheDetailReplacesTheDetailStack) {
    signIn(true);
    EXPECT_FALSE(host->isCollapsed());
    EXPECT_EQ(names(detail()), "empty");
    EXPECT_EQ(host->displayMode(), UISplitViewControllerDisplayMode::OneBesideSecondary);
    // The columns fill the width between them: 320 for the main one and 1024 - 320 = 704 for the
    // detail.
    EXPECT_EQ(main()->view()->frame(), CGRect(0, 0, 320, 768));
    EXPECT_EQ(detail()->view()->frame(), CGRect(320, 0, 704, 768));

    eval("nav('pushView', page('Report', {isRootPageOfDetail: true}), lifecycle('Report'))");
    // Without the root flag the page goes on top of the detail stack and leaves what is below it
    // in place.
    eval("nav('pushView', page('Expense'), lifecycle('Expense'))");
    settle();
    EXPECT_EQ(names(detail()), "Report Expense");
    EXPECT_EQ(names(main()), "tabs");
    // indexOf gives -1 for an event that is not in the list, so anything else means that the page
    // was entered.
    EXPECT_NE(evalString("events.indexOf('Expense.onEnter')"), "-1");

    // Held so that a new navigation controller can be told from the old one with its pages
    // exchanged. It also keeps the old one alive, so its view can be checked after it was
    // replaced.
    auto firstDetail = detail();
    eval("nav('pushView', page('Other', {isRootPageOfDetail: true}), lifecycle('Other'))");
    settle();
    EXPECT_NE(detail(), firstDetail);
    EXPECT_EQ(names(detail()), "Other");
    EXPECT_EQ(detail()->view()->superview(), host->view());
    // viewIfLoaded does not create a view as view() would, so the check itself cannot change what
    // it looks at. Without a superview the old column no longer lies beneath the new one.
    EXPECT_EQ(firstDetail->viewIfLoaded()->superview(), nullptr);

    eval("nav('pushView', page('Receipt'), lifecycle('Receipt'))");
    settle();
    eval("nav('popLastPage')");
    settle();
    // The pop took Receipt from the detail stack only; the main stack was not touched.
    EXPECT_EQ(names(detail()), "Other");
    EXPECT_EQ(names(main()), "tabs");

    eval("nav('replaceDetailWithEmptyPage')");
    settle();
    EXPECT_EQ(names(detail()), "empty");

    // Turned upright, the detail column takes the width the main column leaves.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 768, 1024));
    // The main column keeps its 320 points, which leaves 768 - 320 = 448 for the detail at the new
    // height of 1024.
    root()->view()->window()->setFrame(CGRect(0, 0, 768, 1024));
    settle();
    EXPECT_EQ(main()->view()->frame(), CGRect(0, 0, 320, 1024));
    EXPECT_EQ(detail()->view()->frame(), CGRect(320, 0, 448, 1024));
}

TEST_F(SplitViewHostTest, CollapsingMovesTheDetailPagesOntoTheMainStackAndExpandingMovesThemBack) {
    signIn(true);
    eval("nav('pushView', page('One', {isRootPageOfDetail: true}), lifecycle('One'))");
    eval("nav('pushView', page('Two'), lifecycle('Two'))");
    eval("nav('pushView', page('Three'), lifecycle('Three'))");
    settle();
    // Taken before the collapse, as detail() answers for the current state only; its bar is looked
    // at after the pages have left it.
    auto oldDetail = detail();
    ASSERT_EQ(names(oldDetail), "One Two Three");

    // Only the size class changes while the screen keeps its size, so the host has to react to the
    // class and not to new bounds.
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Compact);
    settle();
    EXPECT_TRUE(host->isCollapsed());
    EXPECT_EQ(host->viewControllers().size(), 1u);
    // The detail pages follow the main stack's own in their old order, so Three stays on top and
    // going back still leads through Two and One.
    EXPECT_EQ(names(main()), "tabs One Two Three");
    EXPECT_TRUE(oldDetail->isNavigationBarHidden());
    // The top page's view must really be in the window after the move, not just listed on a stack.
    // The same is asked after the columns part again.
    EXPECT_EQ(page("Three")->view()->window(), root()->view()->window());
    EXPECT_EQ(main()->view()->frame(), host->view()->bounds());
    EXPECT_EQ(ViewManager::getNavigationController(), main());

    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    settle();
    EXPECT_FALSE(host->isCollapsed());
    EXPECT_EQ(names(main()), "tabs");
    EXPECT_EQ(names(detail()), "One Two Three");
    EXPECT_EQ(page("Three")->view()->window(), root()->view()->window());
    // Pushes follow the pages: to the main stack while there is one column, to the detail stack
    // once it is back.
    EXPECT_EQ(ViewManager::getNavigationController(), detail());
    // The pages lived through both moves.
    EXPECT_EQ(evalString("events.filter(function (e) { return /onDestroy/.test(e); }).length"), "0");
}

TEST_F(SplitViewHostTest, AnEmptyDetailPageIsDroppedOnCollapseAndComesBackOnExpand) {
    signIn(true);
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Compact);
    settle();
    EXPECT_EQ(names(main()), "tabs");
    EXPECT_EQ(host->viewControllers().size(), 1u);

    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    settle();
    EXPECT_EQ(names(main()), "tabs");
    EXPECT_EQ(names(detail()), "empty");
    // Looks in the view tree as well, since a controller can be on the stack without its view
    // being shown.
    EXPECT_NE(AppDriver::findView("EmptyDetailViewController"), nullptr);

    // A page pushed above the empty page is not lost with it when the width turns compact.
    eval("nav('pushView', page('Loose'), lifecycle('Loose'))");
    settle();
    // A push without the root flag goes above the empty page, which is the mixed stack the next
    // step needs.
    ASSERT_EQ(names(detail()), "empty Loose");
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Compact);
    settle();
    EXPECT_EQ(names(main()), "tabs Loose");
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    settle();
    // The empty page was dropped on collapse and is not put back underneath, because Loose now
    // fills the detail column by itself.
    EXPECT_EQ(names(detail()), "Loose");
    EXPECT_EQ(evalString("events.indexOf('Loose.onDestroy')"), "-1");

    // The scripts restyle the bars: the empty page's bar takes the new title colour.
    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    // The colour is set first and reaches the bars with the setTitleModel command. That command is
    // sent again after the replacement, because the empty page comes with a navigation bar that
    // the first one could not have reached.
    ViewManager::setTitleTextColor(red);
    eval(
        "davoCall('davoViewManagerBridge', JSON.stringify({_commandHeader: {commandName: "
        "'setTitleModel'}}))");
    eval("nav('replaceDetailWithEmptyPage')");
    eval(
        "davoCall('davoViewManagerBridge', JSON.stringify({_commandHeader: {commandName: "
        "'setTitleModel'}}))");
    EXPECT_EQ(detail()->navigationBar()->titleTextAttributes().foregroundColor, red);
    // The colour is static and would carry over into the tests that follow, so the heading colour
    // is set before leaving. The check above is an EXPECT, so this line runs even if it fails.
    ViewManager::setTitleTextColor(UIColorTallyvane::textHeading());
}

TEST_F(SplitViewHostTest, ATransparentPageIsPresentedOverTheCurrentContextAndOthersAsFormSheets) {
    signIn(true);
    eval(
        "nav('pushViewModally', page('Clear', {animated: true, hasTransparentBackground: true}), "
        "lifecycle('Clear'))");
    settle();
    auto clear = page("Clear");
    ASSERT_NE(clear, nullptr);
    // Without hasTitle the page is presented as it is, with no navigation controller around it, so
    // its own wish for a transparent background decides the style.
    EXPECT_EQ(host->presentedViewController(), clear);
    EXPECT_EQ(clear->modalPresentationStyle(), UIModalPresentationStyle::OverCurrentContext);
    EXPECT_EQ(ViewManager::getActiveViewController(), clear);
    eval("nav('dismissModal')");
    settle();
    EXPECT_EQ(host->presentedViewController(), nullptr);

    // Wrapped, the page's navigation controller answers no transparency: a form sheet.
    eval(
        "nav('pushViewModally', page('Titled', {animated: true, hasTitle: true, hasTransparentBackground: "
        "true}), lifecycle('Titled'))");
    settle();
    auto wrapper = std::dynamic_pointer_cast<ModalNavigationController>(host->presentedViewController());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->modalPresentationStyle(), UIModalPresentationStyle::FormSheet);
    EXPECT_EQ(ViewManager::getNavigationController(), wrapper);
    // Looks through the wrapper to the page inside, while getNavigationController stops at the
    // wrapper, whose stack takes further pushes.
    EXPECT_EQ(ViewManager::getModallyPresentedBaseViewController(), page("Titled"));
    // The answer depends on the controller that is asked: the wrapper says no although the page
    // inside it says yes. That is why the same flag leads to two different styles in this test.
    EXPECT_FALSE(DavoSplitViewHost::viewControllerHasTransparentBackground(wrapper));
    EXPECT_TRUE(DavoSplitViewHost::viewControllerHasTransparentBackground(page("Titled")));
}

TEST_F(SplitViewHostTest, TheMainStackGivesBackACollapsedDetailColumnAsItIs) {
    // A detail column the master took in whole (while it was the split view's delegate)
    // becomes the detail column again unchanged.
    signIn(true);
    // A navigation controller standing as one entry on the main stack is a column taken in whole,
    // unlike the collapse test, where the pages are moved one by one.
    auto collapsed = std::make_shared<UINavigationController>();
    auto tabs = main()->viewControllers().front();
    auto master = std::dynamic_pointer_cast<MasterNavigationController>(main());
    master->pushViewController(collapsed, false);
    // The same object must come back, not a copy or a new controller around it, and it has to be
    // off the main stack afterwards, leaving only the tabs.
    EXPECT_EQ(master->separateSecondaryViewControllerForSplitViewController(*host), collapsed);
    EXPECT_EQ(master->viewControllers(), std::vector<std::shared_ptr<UIViewController>>{tabs});
}

TEST_F(SplitViewHostTest, TheActiveControllerIsLookedForTwoPresentationsDeepButNotInAnImagePicker) {
    signIn(false);
    eval("nav('pushViewModally', page('Form', {animated: true, hasTitle: true}), lifecycle('Form'))");
    settle();
    // The host answers for the modal although the root presents it, as a child controller reports
    // the presentation of an ancestor.
    auto wrapper = std::dynamic_pointer_cast<ModalNavigationController>(host->presentedViewController());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(ViewManager::getActiveViewController(), wrapper);
    EXPECT_EQ(ViewManager::getTopMostPresentingViewController(), root());  // presented from the top

    auto picker = std::make_shared<UIImagePickerController>();
    wrapper->presentViewController(picker, false, nullptr);
    settle();
    // The picker is the second presentation and lies on top, yet the wrapper stays the active
    // controller, so later commands are not aimed at the picker.
    EXPECT_EQ(ViewManager::getActiveViewController(), wrapper);

    // A push on the modal goes on its own stack.
    picker->dismissViewControllerAnimated(false, nullptr);
    settle();
    eval("nav('pushView', page('Step'), lifecycle('Step'))");
    settle();
    EXPECT_EQ(wrapper->topViewController(), page("Step"));
    EXPECT_EQ(ViewManager::getModallyPresentedBaseViewController(), page("Step"));
    eval("nav('popLastPage')");
    settle();
    // Popping takes only Step and leaves the modal up with its first page.
    EXPECT_EQ(wrapper->topViewController(), page("Form"));
}

TEST_F(SplitViewHostTest, DropDownsLieOverTheDetailOrMainColumnAndTheHostTakesOverlaysAndAlerts) {
    signIn(true);
    eval("nav('pushView', page('Report', {isRootPageOfDetail: true}), lifecycle('Report'))");
    settle();
    // This menu lies over the detail column's top page, with displayOnSplitViewDetail given as
    // false. The second one leaves the key out and lies over the main column's top page.
    eval(
        "nav('presentDropDownMenu', page('OverDetail', {displayOnSplitViewDetail: false}), "
        "lifecycle('OverDetail'))");
    auto overDetail = page("OverDetail");
    ASSERT_NE(overDetail, nullptr);
    // The menu is joined to the page as a child and not presented, so its place is read from its
    // parent, and dismissModal has to take it out of that parent.
    EXPECT_EQ(overDetail->parentViewController(), page("Report"));
    EXPECT_EQ(overDetail->modalPresentationOrigin(), "master-list");
    eval("nav('dismissModal')");
    EXPECT_EQ(overDetail->parentViewController(), nullptr);

    eval("nav('presentDropDownMenu', page('OverMain'), lifecycle('OverMain'))");
    ASSERT_NE(page("OverMain"), nullptr);
    EXPECT_EQ(page("OverMain")->parentViewController(), main()->topViewController());
    eval("nav('dismissModal')");

    auto overlay = std::make_shared<UIView>();
    host->blockWithView(overlay);
    EXPECT_EQ(host->blockedView(), host->view());
    // The last subview lies in front, so the overlay covers both columns.
    EXPECT_EQ(host->view()->subviews().back(), overlay);

    auto alert = std::make_shared<UIAlertController>("Title", "Message", UIAlertControllerStyle::Alert);
    host->presentAlertController(alert);
    settle();
    EXPECT_EQ(host->presentedViewController(), alert);
    EXPECT_EQ(ViewManager::getActiveViewController(), alert);
    // An alert on top is no container: the push takes it away and comes again.
    eval("nav('pushView', page('AfterAlert'), lifecycle('AfterAlert'))");
    settle();
    EXPECT_EQ(host->presentedViewController(), nullptr);
    // The page arrived on the detail stack, so the push was not lost while the alert was being
    // taken away.
    EXPECT_EQ(names(detail()), "Report AfterAlert");
}
