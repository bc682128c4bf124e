/*
 * Pushes a page of three top-aligned tabs from the scripts and checks its layout, colours,
 * selection and tab callback. SetUp defines the script helpers and pushes a menu page; pushTabs
 * then pushes the tab page and finds its native controller by the id that the scripts stored in
 * onCreate. Tests change the page by taps or by tabsCall, and read back what the scripts heard
 * through tabEvents. tabsCall addresses the page by ids.Tabs, so it works only after that onCreate
 * has run.
 */
#include <gtest/gtest.h>

#include "app/pagecore/ViewManager.h"
#include "app/shell/TabBarViewController.h"
#include "app/shell/TabIndicator.h"
#include "app/shell/TopAlignedTabBarController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/toptabbar/TopTabBar.h"
#include "platform/components/toptabbar/TopTabBarItem.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIView.h"
#include "tests/shell/PageFixture.h"

// A top-tab page pushed by the scripts onto the main navigation controller of the signed-in
// tree, whose bar ends 91 points down (status bar 47 + bar 44).
class TopTabBarPageTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // withFunctions turns a callback object into a JSON list of its keys followed by the
        // functions in the same order: {onCreate: f} appends '["onCreate"]' and then f, and no
        // callbacks append '[]'. Its concat returns a new array, so pushTabs must assign the
        // result back to args for each tab. The count pushed before the tabs comes from tabNames,
        // which keeps it equal to the number of groups after it.
        eval(R"(
            var withFunctions = function (list, callbacks) {
                var names = [], functions = [];
                for (var key in (callbacks || {})) { names.push(key); functions.push(callbacks[key]); }
                list.push(JSON.stringify(names));
                return list.concat(functions);
            };
            // The page listens to its tabs from its onCreate on, before its first tab is selected.
            var listening = {
                onCreate: function (id) {
                    ids.Tabs = id;
                    tabsCall('setOnTabChangedCallback', {callback: '_function#0'}, [record('tab')]);
                }
            };
            var pushTabs = function (properties, tabNames) {
                var args = withFunctions(['davoNavigationManager', 'pushTabBarController',
                                          JSON.stringify(properties)], listening);
                args.push(tabNames.length);
                tabNames.forEach(function (tabName) {
                    args.push(JSON.stringify(page('Tab-' + tabName, {tabName: tabName})));
                    args = withFunctions(args, lifecycle('Tab-' + tabName));
                });
                return davoCall.apply(null, args);
            };
            var tabsCall = function (name, parcel, functions) {
                return bridge({viewHostID: ids.Tabs, isInvokeMethod: true, methodName: name}, parcel, functions);
            };
        )");
        eval(
            "nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuViewController'}, "
            "lifecycle('Menu'))");
        // Lets the menu page finish its push before a test pushes its tabs.
        settle();
    }

    // What the tab callback reported, without the tab pages' own events.
    std::string tabEvents() {
        // The match is case-sensitive and only at the start of the event, which keeps names such
        // as 'Tab-Open' out.
        return evalString("events.filter(function (e) { return e.indexOf('tab:') === 0; }).join(' ')");
    }

    // The extra text is pasted into an object literal after the name, so it must start with a
    // comma, as in ", initialSelectedIndex: 2". Returns null when the id leads to no tab bar
    // controller, which callers assert against.
    std::shared_ptr<TabBarViewController> pushTabs(const std::string& extra = "") {
        eval("pushTabs({viewName: 'TabBarView', name: 'Tabs'" + extra + "}, ['Open', 'closed', 'All'])");
        settle();
        auto tabs = std::dynamic_pointer_cast<TabBarViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.Tabs").toDouble())));
        // Tests read frames straight after this call, so the layout is forced here.
        if (tabs) tabs->view()->layoutIfNeeded();
        return tabs;
    }
};

TEST_F(TopTabBarPageTest, TheBarSitsUnderTheNavigationBarAndTheSelectedTabFillsTheRest) {
    auto tabs = pushTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(ViewManager::getMainNavigationController()->topViewController(), tabs);
    auto controller = tabs->viewTabBarController();
    EXPECT_EQ(controller->navigationBarHeight(), 91);
    CGRect bounds = controller->view()->bounds();
    // The tab bar starts at 91 and is 48 high, so the content starts at 91 + 48 = 139 and loses
    // that much height.
    EXPECT_EQ(controller->tabBar()->frame(), CGRect(0, 91, bounds.width(), 48));
    ASSERT_EQ(controller->selectedIndex(), std::optional<std::size_t>(0));
    auto selected = controller->selectedViewController();
    EXPECT_EQ(selected->view()->frame(), CGRect(0, 139, bounds.width(), bounds.height() - 139));
    // Only asks that the first tab's page lie within the selected controller's view, not that the
    // two are one view.
    EXPECT_TRUE(tabs->controllers()[0]->view()->isDescendantOfView(selected->view().get()));
    // No shadow under either bar.
    EXPECT_EQ(controller->tabBarShadowView(), nullptr);
    // The optional tells a shadow image set to none from one never set; it has to hold a value,
    // and that value has to be null.
    auto barShadow = ViewManager::getMainNavigationController()->navigationBar()->shadowImage();
    ASSERT_TRUE(barShadow.has_value());
    EXPECT_TRUE(barShadow.value() == nullptr);
}

TEST_F(TopTabBarPageTest, TabsAreStyledWithThePaletteAndKeepTheCaseOfTheirNames) {
    auto tabs = pushTabs(", initialSelectedIndex: 2");
    ASSERT_NE(tabs, nullptr);
    auto bar = tabs->viewTabBarController()->tabBar();
    std::vector<std::string> titles;
    // "closed" is in lower case between two capitalised names, so a change of case anywhere would
    // show.
    for (const auto& item : bar->items()) titles.push_back(item->title());
    EXPECT_EQ(titles, (std::vector<std::string>{"Open", "closed", "All"}));
    EXPECT_EQ(bar->itemViews()[1]->titleForState(UIControlStateNormal), "closed");
    EXPECT_EQ(bar->selectedItem(), bar->items()[2]);
    EXPECT_EQ(bar->barTintColor(), UIColorTallyvane::background());
    EXPECT_EQ(bar->tintColor(), UIColorTallyvane::brandGreen());
    EXPECT_EQ(bar->bottomDividerColor(), UIColorTallyvane::border());
    EXPECT_EQ(bar->selectedItemTintColor(), UIColorTallyvane::textHeading());
    EXPECT_EQ(bar->unselectedItemTintColor(), UIColorTallyvane::textSupporting());
    // The underline of the selected (third) tab, a third of the width each.
    double width = bar->bounds().width() / 3;
    // The underline ends at the bar's lower edge, 48 - 3 = 45. On a bar 390 wide each tab takes
    // 130, which gives (260, 45, 130, 3).
    EXPECT_EQ(bar->indicatorView()->frame(), CGRect(2 * width, 45, width, 3));
}

// The parameter is script text, not a number, so the scripts parse "1e20" exactly as it is
// written.
class TopTabBarInitialIndexTest : public TopTabBarPageTest,
                                  public ::testing::WithParamInterface<const char*> {};

// Script numbers outside the tabs, including ones no integer holds, select nothing.
TEST_P(TopTabBarInitialIndexTest, AnIndexOutsideTheTabsSelectsNothing) {
    // With three tabs the valid indexes are 0 to 2, so "3" is the first one past the end, while
    // 1e20 exceeds even an unsigned 64-bit integer.
    auto tabs = pushTabs(std::string(", initialSelectedIndex: ") + GetParam());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->viewTabBarController()->selectedIndex(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Indexes, TopTabBarInitialIndexTest, ::testing::Values("3", "-1", "1e20", "-1e20"),
                         [](const auto& info) {
                             // Test names may not hold a minus sign, so "-1e20" becomes
                             // "minus1e20", which also stays distinct from "1e20".
                             std::string name = info.param;
                             return name[0] == '-' ? "minus" + name.substr(1) : name;
                         });

TEST_F(TopTabBarPageTest, TheIndicatorIsAThreePointUnderlineAcrossTheItem) {
    TabIndicator indicator;
    EXPECT_EQ(indicator.underlineHeight(), 3.0);
    TopTabBarIndicatorContext context{std::make_shared<TopTabBarItem>(), CGRect(0, 0, 120, 48), true};
    TopTabBarIndicatorAttributes attributes = indicator.indicatorAttributesForContext(context);
    std::vector<CGPoint> corners;
    // Closing the path adds no corner, so that element is skipped and the four points remain in
    // drawing order.
    for (const auto& element : attributes.path.elements()) {
        if (element.type != UIBezierPath::ElementType::Close) corners.push_back(element.point);
    }
    EXPECT_EQ(corners, (std::vector<CGPoint>{{0, 45}, {120, 45}, {120, 48}, {0, 48}}));
}

TEST_F(TopTabBarPageTest, TheScriptsHearTheIndexOfEachTabTheUserSelectsButNotTheInitialOne) {
    auto tabs = pushTabs(", initialSelectedIndex: 0");
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->onTabChangedCallback().isCallable());
    // The callback was already stored when tab 0 was selected, so the empty record means that the
    // first selection is not reported, not that the listener came too late.
    EXPECT_EQ(tabEvents(), "");
    ASSERT_TRUE(AppDriver::tap("closed"));
    // Checked before settling: the report arrives during the tap itself.
    EXPECT_EQ(tabEvents(), "tab:1");
    settle();
    EXPECT_EQ(tabs->viewTabBarController()->selectedIndex(), std::optional<std::size_t>(1));
    // After the change only the newly selected tab's page is in the window.
    EXPECT_TRUE(tabs->controllers()[1]->view()->window() != nullptr);
    EXPECT_EQ(tabs->controllers()[0]->view()->window(), nullptr);
    ASSERT_TRUE(AppDriver::tap("All"));
    EXPECT_EQ(tabEvents(), "tab:1 tab:2");

    // A missing callback stores none and still answers true.
    EXPECT_EQ(evalString("tabsCall('setOnTabChangedCallback', {})"), "true");
    ASSERT_TRUE(AppDriver::tap("Open"));
    EXPECT_EQ(tabEvents(), "tab:1 tab:2");
    // Unlike a missing callback, a method name the page does not know answers false and is logged.
    EXPECT_EQ(evalString("tabsCall('selectTab', {index: 1})"), "false");
    EXPECT_TRUE(logged("Unable to invoke method named: selectTab"));
}
