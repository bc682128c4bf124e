#include <gtest/gtest.h>

#include "app/hybrid/RCTBootSplash.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/jshost/RCTHost.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/HybridFixture.h"

// The launch splash over the window, hidden by the classic command or by the new app's module.
class BootSplashTest : public HybridFixture {
protected:
    void SetUp() override {
        HybridFixture::SetUp();
        launchApp(true);
    }
    void TearDown() override {
        // The last hide's fade is the process's: a splash hidden without it leaves the next
        // test's hides unfaded, as on a fresh launch.
        RCTBootSplash::initWithStoryboard("BootSplash", UIApplication::sharedApplication().keyWindow());
        RCTBootSplash::hide(false);
        RunLoop::main().advance(1);
        HybridFixture::TearDown();
    }
    std::string call(const std::string& script) { return VAVIVE::evaluateScript(script, "test").toString(); }
    static std::shared_ptr<UIView> splash() { return RCTBootSplash::splashView(); }
};

TEST_F(BootSplashTest, TheLaunchSceneCoversTheWindowUntilTheScriptsHideIt) {
    auto window = UIApplication::sharedApplication().keyWindow();
    ASSERT_TRUE(RCTBootSplash::isLoadingViewVisible());
    EXPECT_EQ(splash()->accessibilityIdentifier(), "BootSplash");
    EXPECT_EQ(splash()->superview(), window);
    EXPECT_EQ(splash()->frame(), window->bounds());
    // A later view stays behind it.
    window->addSubview(std::make_shared<UIView>());
    EXPECT_EQ(window->subviews().back(), splash());
    // A second start changes nothing.
    auto shown = splash();
    RCTBootSplash::initWithStoryboard("BootSplash", window);
    EXPECT_EQ(splash(), shown);
    EXPECT_FALSE(RCTBootSplash().constantsToExport().find("darkModeEnabled")->asBool());

    // With fade the view stays for the 0.25 s cross-dissolve, and a hide() meanwhile resolves at once.
    EXPECT_EQ(call("davoCall('davoHideBootSplash', true)"), "true");
    RunLoop::main().advance(0.1);
    EXPECT_EQ(shown->superview(), window);
    bool resolved = false;
    RCTBootSplash().hideImpl(false, [&](const Value& result) { resolved = result.asBool(); });
    EXPECT_TRUE(resolved);
    RunLoop::main().advance(0.2);
    EXPECT_EQ(shown->superview(), nullptr);
    EXPECT_FALSE(RCTBootSplash::isInitialized());
}

// A person waits the splash out: until the scripts hide it, a tap on what lies under it is refused.
TEST_F(BootSplashTest, APlayedTapUnderTheSplashIsRefusedUntilTheScriptsHideIt) {
    int starts = 0;
    auto start = UIButton::buttonWithTitle(
        "Start", [&starts] { ++starts; }, CGRect(20, 400, 350, 50));
    UIApplication::sharedApplication().keyWindow()->addSubview(start);
    SystemLog::clear();
    ShellAppFixture::play("tap Start\n", Refusals::Expected);
    ASSERT_EQ(SystemLog::lines().size(), 1u);
    EXPECT_EQ(SystemLog::lines()[0].rfind("line 1: tap: Start is covered by ", 0), 0u)
        << SystemLog::lines()[0];
    EXPECT_NE(SystemLog::lines()[0].find("#BootSplash"), std::string::npos) << SystemLog::lines()[0];
    EXPECT_EQ(starts, 0);

    EXPECT_EQ(call("davoCall('davoHideBootSplash', false)"), "true");
    SystemLog::clear();
    ShellAppFixture::play("tap Start\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    EXPECT_EQ(starts, 1);
    start->removeFromSuperview();
}

TEST_F(BootSplashTest, TheNewAppHidesItThroughTheModule) {
    writeBundle(R"(var B = NativeModules.BootSplash, P = NativeModules.ProbeModule;
        P.record("dark " + B.darkModeEnabled);
        B.hide().then(function (r) { P.record("first " + r); return B.hide(); })
                .then(function (r) { P.record("second " + r); });)");
    auto window = UIApplication::sharedApplication().keyWindow();
    auto shown = splash();
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("second true"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(ProbeLog::has("first true"));
    EXPECT_TRUE(ProbeLog::has("dark false"));
    EXPECT_EQ(shown->superview(), nullptr);
}

TEST_F(BootSplashTest, ABundleThatFailsToLoadTakesTheSplashAway) {
    writeBundle("throw new Error('broken');");
    auto shown = splash();
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    EXPECT_TRUE(waitFor([&] { return shown->superview() == nullptr; }));
    EXPECT_FALSE(RCTBootSplash::isLoadingViewVisible());
}
