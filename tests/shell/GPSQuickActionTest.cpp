/*
 * Checks two ways in which scripts reach the GPS feature: the quick action on the application icon
 * and the floating button of the main tab bar. In both, a script command changes native state, the
 * driver then acts as the person using it, and the callback registered by the scripts is seen in
 * events(). The quick actions belong to the shared application object, so they are cleared after
 * each test.
 */
#include <gtest/gtest.h>

#include "app/pagecore/ViewManager.h"
#include "app/shell/TabBarController.h"
#include "platform/components/floatingbutton/FloatingActionButton.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "tests/shell/PageFixture.h"

namespace {
class GPSQuickActionTest : public PageFixture {
protected:
    void TearDown() override {
        UIApplication::sharedApplication().setShortcutItems({});
        PageFixture::TearDown();
    }
    static const std::vector<UIApplicationShortcutItem>& items() {
        return UIApplication::sharedApplication().shortcutItems();
    }
};

TEST_F(GPSQuickActionTest, TheGPSItemIsTheOnlyQuickActionAndReachesTheScripts) {
    // An unrelated item is there first, so a size of 1 afterwards shows that the command replaces
    // the list and does not append to it.
    UIApplication::sharedApplication().setShortcutItems({UIApplicationShortcutItem("other", "Other")});
    EXPECT_EQ(evalString("String(davoCall('davoSetQuickAction', 'startGPS'))"), "true");
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].type(), "$(PRODUCT_BUNDLE_IDENTIFIER).StartGPS");
    EXPECT_EQ(items()[0].localizedTitle(), "Track distance");
    EXPECT_EQ(items()[0].templateIconName(), "3dtouch-gps-start");

    EXPECT_EQ(evalString("String(davoCall('davoSetQuickAction', 'stopGPS'))"), "true");
    // The name is matched with its case, and a missing name is refused too. Both calls return
    // false and leave the stop item from the call before in place.
    EXPECT_EQ(evalString("String(davoCall('davoSetQuickAction', 'StartGPS'))"), "false");
    EXPECT_EQ(evalString("String(davoCall('davoSetQuickAction'))"), "false");
    ASSERT_EQ(items().size(), 1u);
    const auto& item = items()[0];
    EXPECT_EQ(item.type(), "$(PRODUCT_BUNDLE_IDENTIFIER).StopGPS");
    EXPECT_EQ(item.localizedTitle(), "Stop GPS");
    EXPECT_EQ(item.templateIconName(), "3dtouch-gps-stop");
    EXPECT_FALSE(item.localizedSubtitle());
    EXPECT_TRUE(item.userInfo().isNull());

    eval("davoCall('davoSetQuickActionsCallback', record('quick'))");
    clearEvents();
    AppDriver::performShortcutItem(item);
    // The callback hears the last part of the item's type, after the dot.
    EXPECT_EQ(events(), "quick:StopGPS");
}

TEST_F(GPSQuickActionTest, TheScriptsShowAndHideTheMainTabBarsGPSButton) {
    ASSERT_EQ(ViewManager::getTabBarController(), nullptr);
    // With no tab bar yet the command still answers true. It is not remembered either: the button
    // is hidden when the tab bar appears below.
    EXPECT_EQ(evalString("String(davoCall('davoSetGPSFABVisibility', true))"), "true");

    eval(
        "nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {});"
        "nav('pushPageForSlidingMenu', page('InboxController'), {});"
        "davoCall('davoSetGlobalCallback', 'gps', record('gps'));");
    settle();
    auto tabBar = TabBarController::main();
    ASSERT_NE(tabBar, nullptr);
    auto gps = tabBar->gpsFloatingActionButton();
    ASSERT_TRUE(gps->isHidden());
    EXPECT_EQ(evalString("String(davoCall('davoSetGPSFABVisibility', true))"), "true");
    EXPECT_FALSE(gps->isHidden());
    clearEvents();
    ASSERT_TRUE(AppDriver::tapView(gps));
    EXPECT_EQ(events(), "gps");
    // The number 0 counts as false and hides the button.
    EXPECT_EQ(evalString("String(davoCall('davoSetGPSFABVisibility', 0))"), "true");
    EXPECT_TRUE(gps->isHidden());
}
}  // namespace
