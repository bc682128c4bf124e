/*
 * Runs the scripts' device commands and checks their answers and their effect on the platform
 * objects. Most answers go through call(), which turns them into text, so a boolean compares as
 * "true" or "false". Tests that need a page launch the app; the others only load the runtime. The
 * hardware name and the text backend are set process-wide, so teardown puts them back for the next
 * test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "app/hybrid/RCTBootSplash.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemControl.h"
#include "platform/storekit/SKStoreReviewController.h"
#include "platform/uikit/DeviceModelLookup.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"
#include "tests/shell/ShellAppFixture.h"

class DeviceCommandsTest : public ShellAppFixture {
protected:
    // Passing nullopt drops the overridden hardware name. The text backend goes back to the metric
    // model, or later tests would measure with Pango's glyph metrics.
    void TearDown() override {
        SystemControl::setStringValueForName("hw.machine", std::nullopt);
        TextLayout::setDefaultBackend(TextLayout::Backend::MetricModel);
        ShellAppFixture::TearDown();
    }
    // The arguments are pasted into script source, so script strings must bring their own quotes.
    // String() also makes undefined readable, as "undefined".
    std::string call(const std::string& arguments) {
        return evalString("String(davoCall(" + arguments + "))");
    }
};

TEST_F(DeviceCommandsTest, TheSizeClassIsTheRootPagesAndOnlyHorizontalIsAnswered) {
    // The app is launched, not just its runtime loaded, because the answer comes from the root
    // page.
    ASSERT_TRUE(launchApp());
    // Upper case here and lower case below: the mode is matched whatever its case.
    EXPECT_EQ(call("'davoGetSizeClass', 'HORIZONTAL'"), "compact");
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    EXPECT_EQ(call("'davoGetSizeClass', 'horizontal'"), "regular");

    EXPECT_EQ(call("'davoGetSizeClass', 'vertical'"), "false");
    EXPECT_TRUE(logged("[info] davoGetSizeClass only supports horizontal mode"));
    // The count includes the command's own name, hence 1 provided when no mode is given.
    EXPECT_EQ(call("'davoGetSizeClass'"), "false");
    EXPECT_TRUE(logged("[info] [davoGetSizeClass] Not enough arguments (2 required, 1 provided)"));
}

TEST_F(DeviceCommandsTest, DeviceFactsComeFromThePlatformSettings) {
    loadRuntime();
    SystemControl::setStringValueForName("hw.machine", "iPhone15,2");
    EXPECT_EQ(call("'davoCollectDeviceInfo'"), "Model: iPhone15,2");
    EXPECT_EQ(call("'davoGetPlatformVersion'"), UIDevice::currentDevice().systemVersion());
    EXPECT_EQ(call("'davoGetPlatformName'"), "iPhone");
    // The platform name follows the interface idiom, not the hardware name, which still says
    // iPhone15,2 here.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    EXPECT_EQ(call("'davoGetPlatformName'"), "iPad");
    // Compared as JSON so that an empty string can be told from undefined; the extra arguments
    // have no effect.
    EXPECT_EQ(evalString("JSON.stringify(davoCall('davoGetEmailAddress', 'a', 1))"), "\"\"");

    EXPECT_EQ(call("'davoGetPhysicalScreenWidth'"), "390");
    EXPECT_EQ(call("'davoGetPhysicalScreenHeight'"), "844");
    // Both answers follow the screen's current bounds, so turning the device swaps them.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 844, 390));  // turned to landscape
    EXPECT_EQ(call("'davoGetPhysicalScreenWidth'"), "844");
    EXPECT_EQ(call("'davoGetPhysicalScreenHeight'"), "390");

    // The model is optional; without one the script gets undefined, which call() turns into that
    // word.
    auto model = DeviceModelLookup::currentDeviceModel();
    EXPECT_EQ(call("'davoGetDeviceModel'"), model.value_or("undefined"));
}

TEST_F(DeviceCommandsTest, RandomStringsAre32Base64CharactersWithoutPadding) {
    loadRuntime();
    // 32 characters of 6 bits are 192 bits, or 24 bytes. That is a multiple of 3, so base64 needs
    // no "=" and the pattern allows none.
    static const std::regex base64("^[A-Za-z0-9+/]{32}$");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string token = call("'davoGetRandomString', 'ignored'");
        EXPECT_TRUE(std::regex_match(token, base64)) << token;
        seen.insert(token);
    }
    // With strings this long a repeat among 20 is practically impossible, so a smaller set means
    // the command repeats itself.
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(DeviceCommandsTest, EnvsHaveExactlyTheElevenBuildValues) {
    loadRuntime();
    // Dummy values: the secrets never come from the source.
    ::setenv("PUSHER_APP_KEY", "0123456789abcdef0123", 1);
    // PUSHER_APP_KEY is set both here and in the process environment, with different values, to
    // show that the environment wins. ENVIRONMENT is set only here and must come through.
    NSBundle::mainBundle().setInfoValue(
        "BuildEnvironment",
        Value(Value::Dictionary{{"ENVIRONMENT", "staging"}, {"PUSHER_APP_KEY", "from-info"}}));
    std::string envs = evalString("JSON.stringify(davoCall('davoGetEnvs'))");
    ::unsetenv("PUSHER_APP_KEY");
    // The whole text is compared, which fixes the names, their order and the defaults: values
    // without a source are empty strings, and the two switches are the string "false", not a
    // boolean.
    EXPECT_EQ(
        envs,
        "{\"ENVIRONMENT\":\"staging\",\"TALLYVANE_URL\":\"\",\"SECURE_TALLYVANE_URL\":\"\","
        "\"NEW_TALLYVANE_URL\":\"\",\"TALLYVANE_PARTNER_NAME\":\"\",\"TALLYVANE_PARTNER_PASSWORD\":\"\","
        "\"LEGACY_TALLYVANE_PARTNER_NAME\":\"\",\"LEGACY_TALLYVANE_PARTNER_PASSWORD\":\"\","
        "\"PUSHER_APP_KEY\":\"0123456789abcdef0123\",\"SEND_CRASH_REPORTS\":\"false\",\"USE_WEB_PROXY\":"
        "\"false\"}");
}

TEST_F(DeviceCommandsTest, TextHeightIsTheMeasuredHeightCutTowardZero) {
    loadRuntime();
    // Real glyph metrics give fractional heights; find a size whose height is not whole.
    TextLayout::setDefaultBackend(TextLayout::Backend::Pango);
    const std::string text = "Lunch with the team, receipts attached";
    double size = 0, measured = 0;
    // Tries sizes in half-point steps and stops at the first hit; a size of 0 means none found
    // yet. The height is the lowest edge of the lines laid out 120 wide.
    for (double candidate = 10; candidate < 30 && size == 0; candidate += 0.5) {
        double bottom = 0;
        for (const auto& line : TextLayout().lineFragments(
                 text, UIFontTallyvane::appFontBoldOfSize(candidate)->textFont(), 120)) {
            bottom = std::max(bottom, line.usedRect.maxY());
        }
        if (bottom != std::floor(bottom)) size = candidate, measured = bottom;
    }
    // With a whole height, cutting and rounding would give the same number and the check below
    // would prove nothing.
    ASSERT_NE(size, 0) << "no fractional height to test with";
    // The cast drops the fraction, so a measured 57.6 would be expected as 57, not 58. Text,
    // width, size and the bold flag must match the measurement above.
    EXPECT_EQ(
        call("'davoCalculateHeightForTextView', '" + text + "', 120, " + std::to_string(size) + ", true"),
        std::to_string(static_cast<long>(measured)));
}

TEST_F(DeviceCommandsTest, SettingsAndOtherAppsOpenOnlyWhenTheSystemCanOpenThem) {
    loadRuntime();
    auto& application = UIApplication::sharedApplication();
    EXPECT_EQ(call("'davoLaunchSettings'"), "true");
    EXPECT_EQ(application.openedURLs(), std::vector<std::string>{UIApplicationOpenSettingsURLString});

    // The same URL is refused, then accepted once its scheme is listed, so the answer depends on
    // the scheme alone.
    EXPECT_EQ(call("'davoIsAppInstalled', 'otherapp://open'"), "false");
    application.setOpenableURLSchemes({"otherapp"});
    EXPECT_EQ(call("'davoIsAppInstalled', 'otherapp://open'"), "true");
    EXPECT_EQ(call("'davoIsAppInstalled', 'not a url'"), "false");
}

TEST_F(DeviceCommandsTest, OneShotActionsReachThePlatform) {
    auto root = launchApp();
    ASSERT_TRUE(root);

    // The keyboard focus is given up.
    auto field = std::make_shared<UITextField>(CGRect(0, 100, 200, 40));
    // The field joins the page's view tree first so that it can take the focus the command has to
    // remove.
    root->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(call("'davoResignFirstResponders'"), "true");
    EXPECT_FALSE(field->isFirstResponder());

    // The counter is static and may already hold requests from other tests, so only its growth is
    // checked.
    int before = SKStoreReviewController::requestCount();
    EXPECT_EQ(call("'davoRequestReviewPrompt'"), "true");
    EXPECT_EQ(SKStoreReviewController::requestCount(), before + 1);

    // Without fade the splash goes at once; with fade it cross-dissolves out.
    RCTBootSplash::initWithStoryboard("BootSplash", root->view());
    ASSERT_TRUE(RCTBootSplash::isLoadingViewVisible());
    EXPECT_EQ(call("'davoHideBootSplash', false"), "true");
    EXPECT_FALSE(RCTBootSplash::isLoadingViewVisible());
    RCTBootSplash::initWithStoryboard("BootSplash", root->view());
    ASSERT_TRUE(RCTBootSplash::isLoadingViewVisible());
    EXPECT_EQ(call("'davoHideBootSplash', true"), "true");
    // Still visible right after the command, since the fade needs run-loop time; 0.3 seconds later
    // it is gone.
    EXPECT_TRUE(RCTBootSplash::isLoadingViewVisible());
    RunLoop::main().advance(0.3);
    EXPECT_FALSE(RCTBootSplash::isLoadingViewVisible());
    // No splash: nothing changes.
    EXPECT_EQ(call("'davoHideBootSplash', true"), "true");
}
