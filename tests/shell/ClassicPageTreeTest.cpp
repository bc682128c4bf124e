/*
 * Builds the signed-in page tree through script navigation calls and checks its structure, its
 * changes and its removal. Each test starts with buildLaunchPath(), then reads the result in two
 * ways: through the controllers kept by ViewManager, TabBarController and
 * SlidingMenuViewController, and through the text dump of the view tree, which skeleton() and
 * dumpedFrame() cut down to what is compared. Navigation started by a script is completed by
 * settle(), so the tree is read after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/pagecore/TabBarControllerContainer.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/DavoSplitViewHost.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/MasterNavigationController.h"
#include "app/shell/NavigationManager.h"
#include "app/shell/NavigationMenuViewController.h"
#include "app/shell/SlidingMenuViewController.h"
#include "app/shell/TabBarController.h"
#include "app/shell/TabBarViewController.h"
#include "app/shell/TopAlignedTabBarController.h"
#include "app/uikit/PassthroughView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/floatingbutton/FloatingActionButton.h"
#include "platform/components/sidemenu/SideMenuContainerViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"

// The launch path the scripts take once the user is signed in.
class ClassicPageTreeTest : public PageFixture {
protected:
    // The lines of the view-tree dump that mark the page tree, with their indentation: the
    // window, the side menu's panel, the split view's columns (navigation bars and the empty
    // detail page), the tab bar and the pages.
    static std::string skeleton(const std::string& dump) {
        // Goes through the dump line by line and keeps the marked lines in their order, so nesting
        // can be read from the indentation alone.
        std::string out;
        std::size_t start = 0;
        while (start < dump.size()) {
            std::size_t end = dump.find('\n', start);
            // A last line without a newline still counts; start then moves past the end and the
            // loop stops.
            if (end == std::string::npos) end = dump.size();
            std::string line = dump.substr(start, end - start);
            start = end + 1;
            // The space after "UITabBar" keeps out longer class names that begin the same way.
            for (const char* mark : {"Window", "#sideMenu.left", "UINavigationBar", "UITabBar ",
                                     "#page:", "#EmptyDetailViewController"}) {
                if (line.find(mark) != std::string::npos) {
                    // Cutting at " frame=" makes the comparison independent of geometry; a line
                    // without a frame is kept whole. The break adds a line once even if it holds
                    // several marks.
                    out += line.substr(0, line.find(" frame=")) + "\n";
                    break;
                }
            }
        }
        return out;
    }

    // The order is that of a real sign-in: the sign-in page, then the side menu, then one page per
    // tab. The tab pages come last because they are placed in the tab bar that the menu push
    // brings with it.
    void buildLaunchPath() {
        eval(R"(
            nav('pushView', page('SignIn'), lifecycle('SignIn'));
            nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'},
                {onCreate: function (id) { events.push('menu'); }});
            ['Inbox', 'Expenses', 'Reports', 'Settings'].forEach(function (tab) {
                nav('pushPageForSlidingMenu', page(tab + 'Controller'), lifecycle(tab + 'Controller'));
            });
        )");
        settle();
    }
};

TEST_F(ClassicPageTreeTest, TheScriptsBuildTheSignedInTreeWithAPagePerTab) {
    buildLaunchPath();
    auto menu = SlidingMenuViewController::current();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(root()->childViewControllers().front(), menu);
    EXPECT_EQ(root()->presentedViewController(), nullptr);  // the sign-in page went
    auto host = std::dynamic_pointer_cast<DavoSplitViewHost>(ViewManager::getSplitViewController());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(menu->centreViewController(), host);
    auto main =
        std::dynamic_pointer_cast<MasterNavigationController>(ViewManager::getMainNavigationController());
    // The tab bar is not pushed itself: a container holding it is the bottom page of the main
    // navigation controller.
    ASSERT_NE(main, nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<TabBarControllerContainer>(main->viewControllers().front()), nullptr);
    auto tabBar = TabBarController::main();
    ASSERT_NE(tabBar, nullptr);
    // Tab names are the page names in lower case without "Controller", so 'InboxController'
    // belongs to "inbox". Each holder must have exactly one page, as child controller and as
    // subview alike.
    for (const char* tab : {"inbox", "expenses", "reports", "settings"}) {
        auto holder = tabBar->tabWithName(tab);
        ASSERT_NE(holder, nullptr) << tab;
        ASSERT_EQ(holder->childViewControllers().size(), 1u) << tab;
        auto page = std::dynamic_pointer_cast<BaseViewController>(holder->childViewControllers().front());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(NavigationManager::getTabNameFromPageProperties(page->properties()), tab);
        EXPECT_EQ(page->view()->superview(), holder->view());
    }
    // No tab has been selected by a call; inbox, the first one pushed, is the selected one.
    EXPECT_EQ(ViewManager::selectedTabPage(), tabBar->tabWithName("inbox"));

    // Root > side menu > split view host > main navigation controller > tab bar container >
    // tab bar > the selected tab's page; the left panel beside the centre.
    EXPECT_EQ(skeleton(AppDriver::dumpViewTree()),
              "BootSplashAwareUIWindow\n"
              "                        UIView #page:InboxController\n"
              "                    UITabBar\n"
              "              UINavigationBar\n"
              "        UIView #sideMenu.left\n");

    // Restyling the bars also gives the menu's gradient the theme colours again.
    auto navigationMenu = menu->navigationMenu();
    ASSERT_NE(navigationMenu, nullptr);
    navigationMenu->updateDozadudIconVisibility(false);
    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    // Red differs from the colour used before, so finding it in the gradient proves that the
    // command below styled the menu again.
    ViewManager::setThemeGradientStartColor(red);
    eval(
        "davoCall('davoViewManagerBridge', JSON.stringify({_commandHeader: {commandName: "
        "'setTitleModel'}}))");
    // The theme colour is replaced before the check, as it is set through a static call and would
    // otherwise stay red if the test stopped early. The gradient keeps the red it took during the
    // restyling.
    ViewManager::setThemeGradientStartColor(UIColorTallyvane::brandDarkGreen());
    ASSERT_NE(navigationMenu->gradient(), nullptr);
    EXPECT_EQ(navigationMenu->gradient()->colors().front(), red);
}

TEST_F(ClassicPageTreeTest, OnATabletTheSplitViewShowsTheDetailColumnBesideTheMainOne) {
    // Idiom, screen and window are all changed before the launch path, so the tree is built at
    // tablet size from the start.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 1024, 768));
    root()->view()->window()->setFrame(CGRect(0, 0, 1024, 768));
    buildLaunchPath();
    // The isRootPageOfDetail flag sends this page to the detail column instead of on top of the
    // tabs.
    eval("nav('pushView', page('Report', {isRootPageOfDetail: true}), lifecycle('Report'))");
    settle();
    // Each column has its own navigation bar. Report is indented less than the inbox page because
    // no tab bar or container lies between it and its navigation controller.
    EXPECT_EQ(skeleton(AppDriver::dumpViewTree()),
              "BootSplashAwareUIWindow\n"
              "                        UIView #page:InboxController\n"
              "                    UITabBar\n"
              "              UINavigationBar\n"
              "                UIView #page:Report\n"
              "              UINavigationBar \"_\"\n"
              "        UIView #sideMenu.left\n");
    auto detail = ViewManager::getDetailNavigationController();
    ASSERT_NE(detail, nullptr);
    // The main column takes 320, which leaves 1024 - 320 = 704 for the detail column.
    EXPECT_EQ(detail->view()->frame(), CGRect(320, 0, 704, 768));
}

TEST_F(ClassicPageTreeTest, TheSideMenuSelectsTabsAndPopAllPagesTakesTheTreeDown) {
    buildLaunchPath();
    // Observed before the selection is made, so that the single notification is not missed.
    auto selections = observe("WillSetActivePageForSlidingMenu");
    auto menu = SlidingMenuViewController::current();
    // Opened first, so that the closed panel further down is the work of the selection.
    menu->openLeftPanel();
    settle();
    ASSERT_TRUE(menu->isLeftPanelOpen());
    eval("nav('setActivePageFromSlidingMenu', {name: 'ReportsController'})");
    settle();
    auto tabBar = TabBarController::main();
    EXPECT_EQ(ViewManager::selectedTabPage(), tabBar->tabWithName("reports"));
    EXPECT_EQ(selections->size(), 1u);
    EXPECT_FALSE(menu->isLeftPanelOpen());
    // Having a window means the page is in the visible tree, not merely selected by name.
    EXPECT_NE(page("ReportsController")->view()->window(), nullptr);

    // A tab name the tab bar does not have: the page is made and shown nowhere.
    eval("nav('pushPageForSlidingMenu', page('TripsController'), lifecycle('TripsController'))");
    EXPECT_EQ(page("TripsController"), nullptr);
    // indexOf gives -1 for an absent entry, so any other value shows that the page was destroyed
    // and its script told so.
    EXPECT_NE(evalString("events.indexOf('TripsController.onDestroy')"), "-1");

    // A second push must leave the first menu in place: it is logged, and the same controller is
    // still registered.
    eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
    EXPECT_TRUE(logged("[info] Not creating new sliding menu view controller because one already exists."));
    EXPECT_EQ(ViewManager::getSlidingMenuViewController(), menu);

    // The test's own pointers keep the menu and the tab bar alive past this call, so it can check
    // that both were detached and not just forgotten.
    eval("nav('popAllPages')");
    settle();
    EXPECT_EQ(ViewManager::getSlidingMenuViewController(), nullptr);
    EXPECT_EQ(ViewManager::getSplitViewController(), nullptr);
    EXPECT_TRUE(root()->childViewControllers().empty());
    // viewIfLoaded() looks at the view without creating one.
    EXPECT_EQ(menu->viewIfLoaded()->superview(), nullptr);
    EXPECT_EQ(tabBar->parentViewController(), nullptr);
    // Back to signing in: pages are presented from the root again.
    eval("nav('pushView', page('SignInAgain'), lifecycle('SignInAgain'))");
    settle();
    // With the split view gone there is no navigation controller to push on, so the page is
    // presented.
    EXPECT_EQ(root()->presentedViewController(), page("SignInAgain"));
}

TEST_F(ClassicPageTreeTest, ATopTabPageGetsItsTabsAndTheNavigationBarsReachBeforeItIsPushed) {
    buildLaunchPath();
    // The container's properties, handler names and handler come first. The 2 matches the number
    // of tabs that follow, each as a pair of page properties and handler names; both name lists
    // are empty, so no functions follow them.
    eval(R"(
        davoCall('davoNavigationManager', 'pushTabBarController',
                 JSON.stringify({viewName: 'TabBarView', name: 'Tabs', initialSelectedIndex: 1}),
                 JSON.stringify(['onCreate']), lifecycle('Tabs').onCreate, 2,
                 JSON.stringify(page('One', {tabName: 'One'})), JSON.stringify([]),
                 JSON.stringify(page('Two', {tabName: 'Two'})), JSON.stringify([]));
    )");
    settle();
    auto main = ViewManager::getMainNavigationController();
    auto tabs = std::dynamic_pointer_cast<TabBarViewController>(main->topViewController());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->initialTabIndex(), 1);
    ASSERT_EQ(tabs->controllers().size(), 2u);
    // The tabs keep the order in which the call listed them.
    EXPECT_EQ(tabs->controllers()[0]->name(), "One");
    EXPECT_EQ(tabs->controllers()[1]->name(), "Two");
    // The main navigation bar ends at 47 + 44.
    ASSERT_NE(tabs->viewTabBarController(), nullptr);
    EXPECT_EQ(tabs->viewTabBarController()->navigationBarHeight(), 91);
}

namespace {
// The dump's "frame=(x,y,w,h)" of the first line naming the class.
CGRect dumpedFrame(const std::string& dump, const std::string& className) {
    // The space after the name rules out longer class names with the same beginning.
    std::size_t line = dump.find(className + " ");
    if (line == std::string::npos) return CGRect(-1, -1, -1, -1);
    // Skips the 7 characters of "frame=(" to land on the first number.
    std::size_t open = dump.find("frame=(", line) + 7;
    double x, y, w, h;
    // All four numbers must be read. Otherwise the result is the rectangle of -1s, whose negative
    // size no laid-out view has, so a missing view fails the comparison.
    if (std::sscanf(dump.c_str() + open, "%lf,%lf,%lf,%lf", &x, &y, &w, &h) != 4)
        return CGRect(-1, -1, -1, -1);
    return CGRect(x, y, w, h);
}
}  // namespace

TEST_F(ClassicPageTreeTest, ASnackbarLiftsTheFloatingButtonsAndAnotherLayoutPassDoesNotPutThemBack) {
    buildLaunchPath();
    auto tabBar = TabBarController::main();
    ASSERT_NE(tabBar, nullptr);
    auto holder = tabBar->floatingButtonContainer();
    auto scan = tabBar->capturelyFloatingActionButton();
    std::string before = AppDriver::dumpViewTree();
    CGRect rested = dumpedFrame(before, "PassthroughView");
    // The holder rests at the top of its parent, so a lift shows up as a negative y.
    ASSERT_EQ(rested.minY(), 0);
    // Converting to nullptr gives window coordinates, which take in any movement of the holder;
    // the button's own frame would not.
    CGRect scanRested = scan->convertRectToView(scan->bounds(), nullptr);

    ASSERT_EQ(evalString("davoCall('davoShowSnackbar', 'Saved', 'Undo', function () {}, function () {})"),
              "true");
    // Time for the bar to slide in and the buttons to rise.
    settle(0.6);
    auto window = holder->window();
    ASSERT_NE(window, nullptr);
    std::shared_ptr<UIView> bar;
    // The bar is attached to the window itself, beside the page tree, so it is looked up there by
    // class name.
    for (const auto& view : window->subviews()) {
        if (NSStringFromClassOf(*view) == "SnackbarView") bar = view;
    }
    ASSERT_NE(bar, nullptr);
    // The buttons must clear the bar and the inset beneath it: a bar 50 high above an inset of 34
    // would mean a lift of 84.
    double lift = bar->bounds().height() + window->safeAreaInsets().bottom;
    ASSERT_GT(lift, 0);
    // A pass over the whole window keeps the holder where the tab bar put it.
    window->setNeedsLayout();
    window->layoutIfNeeded();
    std::string shown = AppDriver::dumpViewTree();
    // The lift has to survive the layout pass above, which sets frames again: y is now 0 - lift,
    // with x and size unchanged.
    EXPECT_EQ(dumpedFrame(shown, "PassthroughView"), rested.offsetBy(0, -lift));
    // Both buttons keep their place in the holder, so they rise with it.
    EXPECT_EQ(dumpedFrame(shown, "FloatingActionButton"), dumpedFrame(before, "FloatingActionButton"));
    // In window coordinates the button has risen by the full lift, although its frame within the
    // holder is the same as before.
    EXPECT_EQ(scan->convertRectToView(scan->bounds(), nullptr), scanRested.offsetBy(0, -lift));
    auto gps = tabBar->gpsFloatingActionButton();
    ASSERT_NE(gps, nullptr);
    EXPECT_EQ(gps->superview(), holder);

    settle(15);  // the bar times out and goes
    // Both return to exactly where they rested, so the lift is taken back in full and nothing is
    // left over for the next bar.
    EXPECT_EQ(dumpedFrame(AppDriver::dumpViewTree(), "PassthroughView"), rested);
    EXPECT_EQ(scan->convertRectToView(scan->bounds(), nullptr), scanRested);
}
