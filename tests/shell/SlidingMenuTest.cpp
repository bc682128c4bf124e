/*
 * Drives the side-menu page from scripts and by direct calls, and checks its panel, the models it
 * accepts and what it reports back. Most tests begin with pushMenu, which has the scripts push the
 * page and settles before anything is asserted. Models and method calls then go in through the
 * script helpers menuModel and menuCall, whose answers come back as the text "true" or "false",
 * while callbacks and lifecycle steps collect in the scripts' events list. The last two tests
 * build the page by hand instead, once inside a plain navigation controller and once with nothing
 * around it.
 */
#include <gtest/gtest.h>

#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVO.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/NavigationMenuViewController.h"
#include "app/shell/SlidingMenuViewController.h"
#include "platform/components/sidemenu/SideMenuContainerViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UISplitViewController.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"

namespace {
// Has to agree with the animationDuration asserted on the container's settings: settling for this
// long is what carries an opening or closing to its end before the panel's frame is read.
constexpr double kMenuAnimation = 0.2;
}  // namespace

// The signed-in page tree as the scripts build it: the side-menu page pushed on the root, with
// the split view host, the main tab bar and its tabs inside.
class SlidingMenuTest : public PageFixture {
protected:
    // In a model, the text '_function#0' stands for entry 0 of the functions list passed beside
    // it; isInvokeMethod turns a message into a method call by name. Both helpers read ids.Menu
    // when they are called, not here, so they can be defined before the page exists.
    void SetUp() override {
        PageFixture::SetUp();
        eval(R"(
            var menuModel = function (model, functions) {
                return bridge({viewHostID: ids.Menu}, model, functions);
            };
            var menuCall = function (name) {
                return bridge({viewHostID: ids.Menu, isInvokeMethod: true, methodName: name}, {});
            };
        )");
    }

    // The label 'Menu' is what the lifecycle events carry ("onCreate:Menu") and the key the
    // helpers look up in ids. The result is whatever page is current after settling, so callers
    // that go on to use it check it for null first.
    std::shared_ptr<SlidingMenuViewController> pushMenu() {
        eval(
            "nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuViewController'}, "
            "lifecycle('Menu'))");
        settle();
        return SlidingMenuViewController::current();
    }
};

TEST_F(SlidingMenuTest, TheSideMenuPageFramesTheSignedInTreeAndReportsCreationOnceTheMenuHasLoaded) {
    auto menu = pushMenu();
    ASSERT_NE(menu, nullptr);
    // The text is compared in full, so a repeated event, an extra one or entering before creation
    // would each fail here.
    EXPECT_EQ(events(), "onCreate:Menu Menu.onEnter");
    auto container = menu->menuContainer();
    ASSERT_NE(container, nullptr);
    // The centre must be the same object ViewManager hands out. The cast brings both pointers to
    // the base type so that they can be compared.
    EXPECT_EQ(menu->centreViewController(),
              std::static_pointer_cast<UIViewController>(ViewManager::getSplitViewController()));
    ASSERT_NE(menu->navigationMenu(), nullptr);
    // Asks isViewLoaded before any use of the menu's view in this test, since asking a controller
    // for its view loads it and would hide a menu that the push had left unloaded.
    EXPECT_TRUE(menu->navigationMenu()->isViewLoaded());
    EXPECT_FALSE(menu->isLeftPanelOpen());

    const SideMenuSettings& settings = container->settings();
    EXPECT_EQ(settings.contentViewScale, 1);
    EXPECT_FLOAT_EQ(settings.shadowOpacity, 0.7F);
    EXPECT_EQ(settings.shadowRadius, 8);
    EXPECT_EQ(settings.animationDuration, kMenuAnimation);
    EXPECT_EQ(container->view()->frame(), menu->view()->bounds());

    // A second request changes nothing.
    eval(
        "nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuViewController'}, "
        "lifecycle('Again'))");
    settle();
    EXPECT_EQ(ViewManager::getSlidingMenuViewController(), menu);
    EXPECT_TRUE(logged("Not creating new sliding menu view controller because one already exists."));
}

// In the two-key models with usable values the key written first takes effect and the other leaves
// no trace, yet the answer is "true" all the same. The answer therefore says that one key was
// used, not that the model was applied in full, and scripts need one call per value.
TEST_F(SlidingMenuTest, ModelsApplyOnlyTheFirstKnownKeyOfEachCall) {
    auto menu = pushMenu();
    ASSERT_NE(menu, nullptr);
    auto navigationMenu = menu->navigationMenu();
    ASSERT_NE(navigationMenu, nullptr);

    EXPECT_EQ(evalString("menuModel({setEmail: 'ann@example.com', setHeaderImage: 'avatar_default'})"),
              "true");
    EXPECT_EQ(navigationMenu->emailLabel()->text(), "ann@example.com");
    // The image sent beside the email was passed over, which is why nothing is set here in spite
    // of the "true" above.
    EXPECT_EQ(navigationMenu->gravatarImageView()->image(), nullptr);

    EXPECT_EQ(evalString("menuModel({setTitle: {text: 'Home'}, "
                         "setItemList: [{text: 'Inbox', isSelected: true, icon: 'inbox'}]})"),
              "true");
    EXPECT_EQ(menu->navigationItem()->title(), "Home");
    // The title used up that call, so the one-item list sent with it never arrived. The next call
    // sends a list first and gets its two items in.
    EXPECT_EQ(navigationMenu->navigationMenuItems().asArray().size(), 0u);

    EXPECT_EQ(evalString("menuModel({setItemList: [{text: 'Inbox', isSelected: true, icon: 'inbox'}, "
                         "{text: 'Reports', isSelected: false, icon: 'reports'}], setEmail: 'x@y.z'})"),
              "true");
    EXPECT_EQ(navigationMenu->navigationMenuItems().asArray().size(), 2u);
    EXPECT_EQ(navigationMenu->emailLabel()->text(), "ann@example.com");

    // A value of another kind counts as absent.
    EXPECT_EQ(evalString("menuModel({setDozadudIconVisibility: 'no'})"), "false");
    // With no usable key left the call answered "false", and the view keeps the state it had. The
    // call that follows adds an email after the same bad value: the search goes past the bad key,
    // uses the email and answers "true".
    EXPECT_FALSE(navigationMenu->zozozevIdedOdidaReri()->isHidden());
    EXPECT_EQ(evalString("menuModel({setDozadudIconVisibility: 'no', setEmail: 'b@c.d'})"), "true");
    EXPECT_EQ(navigationMenu->emailLabel()->text(), "b@c.d");
    EXPECT_FALSE(navigationMenu->zozozevIdedOdidaReri()->isHidden());
    EXPECT_EQ(evalString("menuModel({setDozadudIconVisibility: false})"), "true");
    EXPECT_TRUE(navigationMenu->zozozevIdedOdidaReri()->isHidden());
    EXPECT_EQ(evalString("menuModel({setOnRowTappedCallback: 'not a function'})"), "false");
    EXPECT_EQ(evalString("menuModel({unknown: 1})"), "false");

    // Row and header callbacks reach the menu page.
    EXPECT_EQ(evalString("menuModel({setOnRowTappedCallback: '_function#0'}, [record('row')])"), "true");
    EXPECT_EQ(evalString("menuModel({setOnHeaderTapCallback: '_function#0'}, [record('header')])"), "true");
    // Callable here means that the '_function#0' text was replaced by the real function on its way
    // in; the plain text 'not a function' was refused above.
    EXPECT_TRUE(navigationMenu->rowTappedCallback().isCallable());
    EXPECT_TRUE(navigationMenu->headerTappedCallback().isCallable());
}

TEST_F(SlidingMenuTest, TheHamburgerIconGoesToTheSelectedTabPage) {
    auto menu = pushMenu();
    auto tab = GenericTabViewController::selected();
    ASSERT_NE(tab, nullptr);
    // Holding the old item keeps it alive, so a new item cannot be given the same address and the
    // pointer comparison at the end is reliable.
    auto before = tab->navigationItem()->leftBarButtonItem();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(evalString("menuModel({setHamburgerNotificationIcon: 'nav-hamburger-dot'})"), "true");
    EXPECT_NE(tab->navigationItem()->leftBarButtonItem(), before);
}

// Follows one scroll view through opening, closing, turning and a tap outside. The open flag and
// the scrolling do not change together on closing: the flag falls at once, while scrolling comes
// back only after the animation.
TEST_F(SlidingMenuTest, OpeningEndsEditingCallsTheScriptsAndFreezesScrollingUntilItCloses) {
    auto menu = pushMenu();
    eval("nav('pushPageForSlidingMenu', page('InboxController'), lifecycle('Inbox'))");
    settle();
    auto inbox = ViewManager::sharedInstance().viewControllerWithId(
        static_cast<std::uint64_t>(eval("ids.Inbox").toDouble()));
    ASSERT_NE(inbox, nullptr);
    // The scroll view is put one level down, inside a plain holder, so the page has to search
    // below its direct subviews. The ASSERT on currentPageScrollView matters for the rest: were
    // another view found, the later checks of isScrollEnabled would say nothing about the menu.
    auto holder = std::make_shared<UIView>(CGRect(0, 0, 390, 400));
    auto scroll = std::make_shared<UIScrollView>(CGRect(0, 0, 390, 400));
    auto field = std::make_shared<UITextField>(CGRect(10, 10, 200, 30));
    holder->addSubview(scroll);
    inbox->view()->addSubview(holder);
    inbox->view()->addSubview(field);
    ASSERT_EQ(menu->currentPageScrollView(), scroll);
    ASSERT_TRUE(field->becomeFirstResponder());

    // The list is emptied in the same script, after the pushes, so that the exact comparisons
    // below see only what opening adds.
    eval("menuModel({setOnMenuWillOpenCallback: '_function#0'}, [record('willOpen')]); events = [];");
    // The tab's menu button.
    GenericTabViewController::selected()->onHamburgerMenuItemTapped(nullptr);
    // No settling lies between the button and these checks: ending the edit, calling the scripts,
    // freezing the scroll view and raising the open flag belong to the call itself. Only the
    // panel's position and shadow are read after the animation.
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(events(), "willOpen");
    EXPECT_FALSE(scroll->isScrollEnabled());
    EXPECT_TRUE(menu->isLeftPanelOpen());
    settle(kMenuAnimation);
    // An open panel has its left edge at 0. A closed one has its right edge at 0, which puts it
    // wholly off the left side.
    EXPECT_EQ(menu->menuContainer()->leftContainerView()->frame().minX(), 0);
    EXPECT_FLOAT_EQ(menu->menuContainer()->leftContainerView()->layer()->shadowOpacity(), 0.7F);

    // Closing: frozen until the panel is back.
    EXPECT_EQ(evalString("menuCall('closeLeftPanel')"), "true");
    EXPECT_FALSE(menu->isLeftPanelOpen());
    EXPECT_FALSE(scroll->isScrollEnabled());
    settle(kMenuAnimation);
    EXPECT_TRUE(scroll->isScrollEnabled());
    EXPECT_EQ(menu->menuContainer()->leftContainerView()->frame().maxX(), 0);

    // Turning the device frees scrolling while the menu stays open.
    menu->openLeftPanel();
    settle(kMenuAnimation);
    EXPECT_FALSE(scroll->isScrollEnabled());
    AppDriver::rotate(UIDeviceOrientation::LandscapeLeft);
    EXPECT_TRUE(scroll->isScrollEnabled());
    EXPECT_TRUE(menu->isLeftPanelOpen());
    // Two openings give two entries, one through the tab's button and one through openLeftPanel,
    // so the callback belongs to opening and not to the button. Closing and turning add none.
    EXPECT_EQ(events(), "willOpen willOpen");

    // A tap on the dimmed centre closes the menu.
    settle(1);
    // x = 600 lies to the right of the panel, whose width stays at three quarters of the upright
    // phone's, 292.5 for 390 points.
    ASSERT_TRUE(AppDriver::tapAtPoint({600, 200}));
    EXPECT_FALSE(menu->isLeftPanelOpen());
}

// The answer tells whether the name is one that scripts may call, not whether the panel moved.
// openLeftPanel exists as a method here, yet as a script name it is refused and logged.
TEST_F(SlidingMenuTest, CloseLeftPanelAnswersTrueOpenOrNotAndOtherOperationsAnswerFalse) {
    auto menu = pushMenu();
    EXPECT_EQ(evalString("menuCall('closeLeftPanel')"), "true");
    EXPECT_FALSE(menu->isLeftPanelOpen());
    menu->openLeftPanel();
    // No settling after the opening, so the request to close comes while the panel may still be
    // sliding in.
    EXPECT_EQ(evalString("menuCall('closeLeftPanel')"), "true");
    EXPECT_FALSE(menu->isLeftPanelOpen());
    EXPECT_EQ(evalString("menuCall('openLeftPanel')"), "false");
    EXPECT_TRUE(logged("Unable to invoke method named: openLeftPanel"));
}

// For the phone 390 * 0.75 = 292.5. The same share of the tablet's 820 would be 615, so the
// expected 280 shows that the fixed width applies there.
TEST_F(SlidingMenuTest, ThePanelIs280PointsOnTabletsAndThreeQuartersOfThePhonesWidth) {
    struct Case {
        UIUserInterfaceIdiom idiom;
        CGRect screen;
        double width;
    };
    for (const Case& c : {Case{UIUserInterfaceIdiom::Phone, {0, 0, 390, 844}, 292.5},
                          Case{UIUserInterfaceIdiom::Pad, {0, 0, 820, 1180}, 280}}) {
        SCOPED_TRACE(c.width);
        // The second round needs a new page: while one exists, pushSlidingMenuPage makes no other,
        // and the phone's width would be measured again.
        eval("nav('popAllPages')");
        settle();
        // Idiom, screen and windows are set before pushMenu because the width is taken when the
        // page is made; changing them later would not alter it.
        UIDevice::currentDevice().setUserInterfaceIdiom(c.idiom);
        UIScreen::mainScreen().setBounds(c.screen);
        for (const auto& window : UIApplication::sharedApplication().windows()) window->setFrame(c.screen);
        auto menu = pushMenu();
        ASSERT_NE(menu, nullptr);
        auto container = menu->menuContainer();
        EXPECT_EQ(container->settings().leftViewWidth, c.width);
        // Measured once: turning the device keeps the width.
        AppDriver::rotate(UIDeviceOrientation::LandscapeRight);
        settle();
        menu->openLeftPanel();
        settle();
        // On its side the screen's height is the upright width, hence a panel of 292.5 by 390 on
        // the phone and 280 by 820 on the tablet.
        EXPECT_EQ(container->leftContainerView()->frame(), CGRect(0, 0, c.width, c.screen.width()));
        AppDriver::rotate(UIDeviceOrientation::Portrait);
        settle();
    }
}

TEST_F(SlidingMenuTest, QuickActionsAndTabSelectionFromTheMenuCloseAnOpenMenu) {
    auto menu = pushMenu();
    eval("davoCall('davoSetQuickActionsCallback', record('quick'))");
    menu->openLeftPanel();
    settle();
    clearEvents();
    // Of the type "com.example.app.StartGPS" the scripts receive only "StartGPS". The panel counts
    // as closed as soon as the shortcut has been performed, without settling.
    AppDriver::performShortcutItem(UIApplicationShortcutItem("com.example.app.StartGPS", "Start"));
    EXPECT_FALSE(menu->isLeftPanelOpen());
    EXPECT_EQ(events(), "quick:StartGPS");

    menu->openLeftPanel();
    settle();
    eval(
        "davoCall('davoNavigationManager', 'setActivePageFromSlidingMenu', "
        "JSON.stringify({name: 'ReportsController'}))");
    EXPECT_FALSE(menu->isLeftPanelOpen());
}

TEST_F(SlidingMenuTest, TabPagesMadeAfterTheCallbackIsSetAreReportedByName) {
    auto menu = pushMenu();
    // The first tab loaded with the menu, before the scripts could listen: an empty call.
    EXPECT_EQ(events(), "onCreate:Menu Menu.onEnter");
    EXPECT_EQ(evalString("menuModel({onInternalPageCreatedCallback: '_function#0'}, [record('created')])"),
              "true");
    clearEvents();
    eval(
        "davoCall('davoNavigationManager', 'setActivePageFromSlidingMenu', "
        "JSON.stringify({name: 'ReportsController'}))");
    settle();
    // The scripts asked for 'ReportsController' but hear "reports", so a listener must not compare
    // against the controller name it sent.
    EXPECT_EQ(events(), "created:reports");
    // A direct report takes the same way to the scripts, and the callback is still in place after
    // its first use.
    menu->reportInternalPageCreated("trips");
    EXPECT_EQ(events(), "created:reports created:trips");
}

TEST_F(SlidingMenuTest, InsideANavigationControllerTheSwipeBackGestureNeverStartsWhileThePageShows) {
    auto menu = std::make_shared<SlidingMenuViewController>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(menu);
    root()->presentViewController(navigation, false, nullptr);
    settle();
    // The test keeps the recogniser itself, so that its delegate can still be read after the
    // navigation controller has been dismissed. While the page shows it is the delegate and
    // refuses the gesture; afterwards the delegate must be empty again.
    auto pop = navigation->interactivePopGestureRecognizer();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<SlidingMenuViewController>(pop->delegate()), menu);
    EXPECT_FALSE(menu->gestureRecognizerShouldBegin(*pop));

    root()->dismissViewControllerAnimated(false, nullptr);
    settle();
    EXPECT_EQ(pop->delegate(), nullptr);
}

// "True" here means that the key was understood, not that the value reached a view. Scripts may
// therefore send models early and get the same answer as with the tree in place.
TEST_F(SlidingMenuTest, WithoutItsContainerOrATabThePageDropsValuesButStillAnswers) {
    auto menu = std::make_shared<SlidingMenuViewController>();
    EXPECT_EQ(menu->menuContainer(), nullptr);
    EXPECT_EQ(menu->navigationMenu(), nullptr);
    EXPECT_EQ(menu->currentPageScrollView(), nullptr);
    menu->openLeftPanel();
    EXPECT_FALSE(menu->isLeftPanelOpen());
    for (const char* model : {R"({"setEmail": "a@b.c"})", R"({"setHamburgerNotificationIcon": "dot"})",
                              R"({"setDozadudIconVisibility": true})"}) {
        SCOPED_TRACE(model);
        // This page was not pushed by the scripts, so the model is parsed here and handed over
        // directly instead of through menuModel.
        auto parsed = Value::parseJSON(model);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(menu->setViewModel(*parsed));
    }
}
