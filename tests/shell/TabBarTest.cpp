/*
 * Checks the tab bar shell from outside: tab lookup and selection, the floating buttons, and what
 * the navigation bar takes from the selected tab's page. The fixture puts a container into a
 * navigation controller over the launched app, and the tests then drive it by direct calls, posted
 * notifications, scripts or simulated taps. Where a change animates, settle lets it finish before
 * the resting state is read, while a few checks read the state before that. Two tests make their
 * own tabs, one to see a nameless tab stop the program and one to count selection notices.
 */
#include <memory>
#include <string>

#include "app/pagecore/TabBarControllerContainer.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/TabBarController.h"
#include "app/uikit/PassthroughView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIUtils.h"
#include "platform/components/floatingbutton/FloatingActionButton.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITabBarItem.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/shell/PageFixture.h"

namespace {
// The main navigation controller with the tab bar container as its root, shown over the
// launched app's root view controller.
class TabBarTest : public PageFixture {
protected:
    // The embedding keeps UIKit's order: add the child controller, size and add its view, then
    // tell it that it has moved. The container's tab bar is looked up after settle, once the views
    // are in place.
    void SetUp() override {
        PageFixture::SetUp();
        container = std::make_shared<TabBarControllerContainer>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(container);
        auto host = root();
        host->addChildViewController(navigation);
        navigation->view()->setFrame(host->view()->bounds());
        host->view()->addSubview(navigation->view());
        navigation->didMoveToParentViewController(host);
        settle();
        // Guards front(), which is undefined on an empty vector. A fatal failure in SetUp also
        // makes GoogleTest skip the test body, so the tests can use tabBar without checking it.
        ASSERT_FALSE(container->childViewControllers().empty());
        tabBar = std::dynamic_pointer_cast<TabBarController>(container->childViewControllers().front());
        ASSERT_TRUE(tabBar);
    }

    // A page of that name put into the named tab, as the navigation manager does for the
    // side menu's pages.
    std::shared_ptr<NavTestViewController> putPage(const std::string& tabName, const std::string& pageName) {
        // The page is built from its property dictionary through ViewManager, and the same
        // containment steps as in SetUp put it into the tab. Neither the tab nor the cast is
        // checked, so tabName has to match an existing tab exactly.
        Value::Dictionary properties;
        properties.set("viewName", "NavTestView");
        properties.set("name", pageName);
        auto page = std::dynamic_pointer_cast<NavTestViewController>(
            ViewManager::sharedInstance().createViewFromProperties(Value(std::move(properties)),
                                                                   Value(Value::Dictionary{})));
        auto tab = tabBar->tabWithName(tabName);
        tab->addChildViewController(page);
        UIUtils::updateBoundsToMatchParent(page);
        tab->view()->addSubview(page->view());
        page->didMoveToParentViewController(tab);
        return page;
    }

    // The scripts give the page a title with one button.
    void titlePage(const std::shared_ptr<NavTestViewController>& page, const std::string& title) {
        // The page's uniqueID goes in as viewHostID, which ties the title to that page. The title
        // is pasted between single quotes, so it must not contain one. "Inbox" gives the title
        // Inbox and a button "Add Inbox".
        eval("bridge({viewHostID: " + std::to_string(page->uniqueID()) + "}, {setTitle: {text: '" + title +
             "', buttons: [{text: 'Add " + title + "', onClick: function () {}}]}})");
    }

    // The container is the root of the navigation controller, so its navigation item is the one
    // the bar displays. The tabs have navigation items of their own.
    std::shared_ptr<UINavigationItem> bar() { return container->navigationItem(); }

    // Posts the notice directly, so a test picks the height and direction itself without a real
    // snackbar on screen.
    static void postSnackBar(double height, bool shouldMoveUp) {
        Value::Dictionary info;
        info.set("height", height);
        info.set("shouldMoveUp", shouldMoveUp);
        NSNotificationCenter::defaultCenter().postNotificationName("CapturelyButtonShouldAnimate", nullptr,
                                                                   Value(std::move(info)));
    }

    std::shared_ptr<TabBarControllerContainer> container;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<TabBarController> tabBar;
};
}  // namespace

TEST_F(TabBarTest, TheContainerEmbedsTheStoryboardsTabBarWithNamedTabs) {
    EXPECT_EQ(tabBar->parentViewController(), container);
    EXPECT_EQ(tabBar->view()->frame(), container->view()->bounds());
    ASSERT_EQ(tabBar->viewControllers().size(), 4u);
    for (const auto& tab : tabBar->viewControllers()) {
        auto placeholder = std::dynamic_pointer_cast<GenericTabViewController>(tab);
        ASSERT_TRUE(placeholder);
        EXPECT_FALSE(placeholder->tabName().empty());
    }
    // Each placeholder shows the menu button once its view has loaded.
    auto selected = std::dynamic_pointer_cast<GenericTabViewController>(tabBar->selectedViewController());
    // The null check comes first in the condition, so a failed cast fails the assertion instead of
    // crashing on the navigation item.
    ASSERT_TRUE(selected && selected->navigationItem()->leftBarButtonItem());
    EXPECT_TRUE(selected->navigationItem()->leftBarButtonItem()->hasAction());
}

// The misses cover a different case, a shortened name, a longer name, a leading space and the
// empty name. A lookup that ignored case, trimmed or compared prefixes would find a tab for at
// least one of them.
TEST_F(TabBarTest, TabWithNameMatchesTheNameExactly) {
    struct Case {
        const char* name;
        bool found;
    } cases[] = {{"inbox", true}, {"reports", true},          {"Inbox", false},
                 {"inbo", false}, {"inboxcontroller", false}, {" inbox", false},
                 {"", false}};
    for (const auto& c : cases) {
        auto tab = tabBar->tabWithName(c.name);
        EXPECT_EQ(tab != nullptr, c.found) << c.name;
        if (tab) {
            EXPECT_EQ(tab->tabName(), c.name);
        }
    }
}

// A tab named "expenses" exists, so "Expenses" misses by its capital alone. The failed call must
// leave the earlier choice, reports, selected.
TEST_F(TabBarTest, SelectingATabByNameAnswersWhetherItExists) {
    EXPECT_TRUE(tabBar->setSelectTabWithName("reports"));
    EXPECT_EQ(tabBar->selectedViewController(), tabBar->tabWithName("reports"));
    EXPECT_FALSE(tabBar->setSelectTabWithName("Expenses"));
    EXPECT_EQ(tabBar->selectedViewController(), tabBar->tabWithName("reports"));
}

TEST_F(TabBarTest, ASnackbarNoticeRaisesTheFloatingButtonsAndTheOtherLowersThem) {
    auto scan = tabBar->capturelyFloatingActionButton();
    auto window = scan->window();
    ASSERT_TRUE(window);
    // A null target view means window coordinates. The button sits inside the holder that moves,
    // so the shift shows in its window position.
    CGRect before = scan->convertRectToView(scan->bounds(), nullptr);
    CGPoint holder = tabBar->floatingButtonContainer()->center();

    postSnackBar(50, true);
    // Read without settling: the holder's center already has its final value, 50 points higher,
    // while the animation towards it is still running.
    EXPECT_EQ(tabBar->floatingButtonContainer()->center(), CGPoint(holder.x, holder.y - 50));
    EXPECT_EQ(scan->convertRectToView(scan->bounds(), nullptr).origin.y, before.origin.y - 50);
    // The animation has to be inspected before settle, which would let it finish and leave nothing
    // in the list.
    auto running = UIViewAnimator::shared().runningAnimations();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].property, "center");
    EXPECT_EQ(running[0].duration, 0.3);
    EXPECT_EQ(running[0].damping, 0.7);

    // The rise is finished first, so the lowering starts from rest. Both the holder's center and
    // the button's window frame must then come back exactly, with no leftover offset.
    settle();
    postSnackBar(50, false);
    settle();
    EXPECT_EQ(tabBar->floatingButtonContainer()->center(), holder);
    EXPECT_EQ(scan->convertRectToView(scan->bounds(), nullptr), before);
}

TEST_F(TabBarTest, TheFloatingButtonsCallTheScriptsCallbacksAndGPSStartsHidden) {
    // Each callback is registered under its button's key and records its own word. events() joins
    // the words with a space, so its text shows both which callbacks ran and in what order.
    eval(
        "davoCall('davoSetGlobalCallback', 'capturely', record('scan'));"
        "davoCall('davoSetGlobalCallback', 'gps', record('gps'));");
    auto scan = tabBar->capturelyFloatingActionButton();
    auto gps = tabBar->gpsFloatingActionButton();
    EXPECT_FALSE(scan->isHidden());
    EXPECT_TRUE(gps->isHidden());
    EXPECT_TRUE(scan->buttonColor()->isEqual(*UIColorTallyvane::brandGreen()));
    EXPECT_TRUE(scan->isSticky());
    EXPECT_EQ(gps->paddingY(), 84);
    // The scan button's top edge lies one button and its padding above the bottom.
    EXPECT_EQ(tabBar->floatingActionButtonBottomMargin(), 56 + 14);

    ASSERT_TRUE(AppDriver::tapView(scan));
    EXPECT_EQ(events(), "scan");

    // Hidden, the GPS button lets the tap through.
    AppDriver::tapView(gps);
    // Still one word: the tap at the hidden button's place ran neither the GPS callback nor the
    // scan callback a second time.
    EXPECT_EQ(events(), "scan");
    // Once shown, the same button records its word. That proves the earlier silence came from its
    // being hidden and not from a missing callback.
    tabBar->setGPSFABVisibility(true);
    ASSERT_TRUE(AppDriver::tapView(gps));
    EXPECT_EQ(events(), "scan gps");

    tabBar->updateCapturelyFABVisibility(false);
    EXPECT_TRUE(scan->isHidden());
}

// No callback is registered here. The tap must still land on the button, yet it may neither record
// an event nor leave a script error in the log.
TEST_F(TabBarTest, AFloatingButtonWithoutAScriptCallbackDoesNothing) {
    ASSERT_TRUE(AppDriver::tapView(tabBar->capturelyFloatingActionButton()));
    EXPECT_EQ(events(), "");
    EXPECT_FALSE(logged("not a function"));
}

TEST_F(TabBarTest, TheSelectedTabsPageTitleAndButtonsShowInTheNavigationBar) {
    tabBar->setSelectTabWithName("inbox");
    auto inbox = putPage("inbox", "InboxPage");
    auto expenses = putPage("expenses", "ExpensesPage");
    // Kept as a pointer, because the checks below compare identity: the bar has to show the tab's
    // own menu item, not a similar one.
    auto inboxMenu = tabBar->tabWithName("inbox")->navigationItem()->leftBarButtonItem();

    titlePage(inbox, "Inbox");
    EXPECT_EQ(bar()->title(), "Inbox");
    ASSERT_EQ(bar()->rightBarButtonItems().size(), 1u);
    EXPECT_EQ(bar()->rightBarButtonItems()[0]->title(), "Add Inbox");
    EXPECT_EQ(bar()->leftBarButtonItem(), inboxMenu);

    // A page of a tab that is not selected leaves the bar alone.
    titlePage(expenses, "Expenses");
    EXPECT_EQ(bar()->title(), "Inbox");

    // The title given to the expenses page while its tab was in the background must appear as soon
    // as the tab is chosen, without the script setting it again.
    ASSERT_TRUE(AppDriver::tap("Expenses"));
    EXPECT_EQ(tabBar->selectedViewController(), tabBar->tabWithName("expenses"));
    EXPECT_EQ(bar()->title(), "Expenses");
    EXPECT_EQ(bar()->rightBarButtonItems()[0]->title(), "Add Expenses");
    EXPECT_EQ(bar()->leftBarButtonItem(),
              tabBar->tabWithName("expenses")->navigationItem()->leftBarButtonItem());

    // A tab without its page yet keeps the bar as it was.
    ASSERT_TRUE(AppDriver::tap("Reports"));
    EXPECT_EQ(tabBar->selectedViewController(), tabBar->tabWithName("reports"));
    EXPECT_EQ(bar()->title(), "Expenses");
}

TEST_F(TabBarTest, TheMenuButtonTakesANamedImageInItsOwnColoursAndKeepsItsAction) {
    ImageBitmap bitmap(6, 6);
    // The image has to exist as a resource before the tab asks for it. It is written as
    // "bell-dot.png" but requested as "bell-dot", without the extension.
    writeResource("bell-dot.png", *ImageCodec::encodePNG(bitmap));
    auto tab = tabBar->tabWithName("inbox");
    tab->setMenuButtonImage("bell-dot");
    auto item = tab->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(item && item->image());
    EXPECT_EQ(item->image()->size(), CGSize(6, 6));
    // AlwaysOriginal keeps the bar's tint from recolouring the picture, as a template image would
    // be.
    EXPECT_EQ(item->image()->renderingMode(), UIImageRenderingMode::AlwaysOriginal);
    EXPECT_EQ(item->style(), UIBarButtonItemStyle::Plain);
    EXPECT_TRUE(item->hasAction());
    // Without a side-menu page the tap has nothing to open.
    EXPECT_TRUE(item->fire());
}

TEST_F(TabBarTest, TheScanButtonAnimationEndsWithItsBlockWhetherHiddenOrReset) {
    auto scan = tabBar->capturelyFloatingActionButton();
    CGRect original = scan->frame();
    // The blocks capture this counter by reference, so both animations must have ended before the
    // test returns. The settle calls below see to that.
    int blocks = 0;

    // The frame takes the target origin at once and keeps its size. With a duration of 0.5 the
    // block has not run after 0.4 and has run once after 0.4 + 0.2 = 0.6.
    tabBar->animateFABForCapturelyInboxTaskToPoint({20, 40}, 0.5, false, false, [&blocks] { ++blocks; });
    EXPECT_EQ(scan->frame(), CGRect(CGPoint{20, 40}, original.size));
    settle(0.4);
    EXPECT_EQ(blocks, 0);
    settle(0.2);
    EXPECT_EQ(blocks, 1);
    EXPECT_FALSE(scan->isHidden());
    EXPECT_EQ(scan->frame().origin, CGPoint(20, 40));

    CGRect moved = scan->frame();
    // With both flags true the button ends hidden and back at (20, 40), where this second
    // animation began. It stays neither at the target (100, 100) nor returns to the frame it had
    // before the first one.
    tabBar->animateFABForCapturelyInboxTaskToPoint({100, 100}, 0.5, true, true, [&blocks] { ++blocks; });
    settle();
    EXPECT_EQ(blocks, 2);
    EXPECT_TRUE(scan->isHidden());
    EXPECT_EQ(scan->frame(), moved);
}

TEST(GenericTabViewControllerDeathTest, ATabWithoutANameStopsTheProgramWhenItsViewLoads) {
    // In this style the child process runs the test binary again up to the death statement,
    // instead of carrying on from a fork of a process that may have threads. The test stands
    // outside the fixture, so no page is set up for it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto tab = std::make_shared<GenericTabViewController>();
            tab->loadViewIfNeeded();
        },
        "You need to define the tabName custom field from InterfaceBuilder");
}

TEST_F(TabBarTest, ASnackbarFromTheScriptsLiftsTheFloatingButtonsWhileItShows) {
    CGPoint holder = tabBar->floatingButtonContainer()->center();
    ASSERT_EQ(evalString("davoCall('davoShowSnackbar', 'Saved', 'Undo', record('ok'), record('gone'))"),
              "true");
    settle();
    // y grows downwards, so the old y minus the new one is positive when the buttons have risen.
    // The snackbar sets the height itself, so no exact distance is expected.
    double lifted = holder.y - tabBar->floatingButtonContainer()->center().y;
    EXPECT_GT(lifted, 0);
    // Long enough for the snackbar to leave on its own. Nobody pressed Undo, so "gone" is recorded
    // and "ok" is not.
    settle(15);
    EXPECT_EQ(events(), "gone");
    EXPECT_EQ(tabBar->floatingButtonContainer()->center(), holder);
}

namespace {
class CountingTab : public GenericTabViewController {
public:
    // Replaces the hook without calling the base class, so a selection does nothing here but
    // count.
    void tabHasBeenSelected() override { ++selections; }
    int selections = 0;
};
}  // namespace

TEST_F(TabBarTest, TheSelectedTabHearsItWhenItAppearsAndWhenTheUserChoosesIt) {
    auto first = std::make_shared<CountingTab>();
    // The name is set before the view can load, since a tab without one stops the program at that
    // moment.
    first->setTabName("first");
    first->setTitle("First");
    auto second = std::make_shared<CountingTab>();
    second->setTabName("second");
    second->setTitle("Second");
    auto own = std::make_shared<TabBarController>();
    own->setViewControllers({first, second}, false);
    auto host = std::make_shared<UINavigationController>();
    host->initWithRootViewController(std::make_shared<UIViewController>());
    // Presented without animation and settled, so the new controller is on screen before the tab
    // bar is added to its root page. The fixture's own tabs cannot count, hence the separate bar.
    navigation->presentViewController(host, false, nullptr);
    settle();
    auto page = host->topViewController();
    page->addChildViewController(own);
    UIUtils::updateBoundsToMatchParent(own);
    page->view()->addSubview(own->view());
    own->didMoveToParentViewController(page);
    settle();
    // Nobody has tapped yet: the notice comes from the first tab appearing as the initial
    // selection, and the second tab must hear nothing.
    EXPECT_EQ(first->selections, 1);
    EXPECT_EQ(second->selections, 0);

    ASSERT_TRUE(AppDriver::tap("Second"));
    EXPECT_EQ(second->selections, 1);
    // Nothing in the bar came from the empty tab.
    EXPECT_EQ(page->navigationItem()->title(), "");
    // Asking for an unknown name must not notify the first tab again, so its count stays at 1.
    EXPECT_FALSE(own->setSelectTabWithName("third"));
    EXPECT_EQ(first->selections, 1);
}
