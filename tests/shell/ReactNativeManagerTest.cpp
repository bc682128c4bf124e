/*
 * Drives the new app's opening, closing and link handling from classic-side script calls, then
 * checks the effects through the manager, the view controllers, the log and a probe that the
 * bundle writes to. The fixture launches the app with a small bundle, and the tests move the main
 * run loop by hand, which lets them look at state before and after a presentation or dismissal
 * ends. Bundle code runs on a separate JS thread, so its results are polled with waitFor. The
 * manager is a shared instance, reached both directly and through the script commands.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "app/hybrid/RCTBootSplash.h"
#include "app/hybrid/ReactNativeManager.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/TallyvaneAppDelegate.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/RCTLinkingManager.h"
#include "platform/jshost/RCTRootViewFactory.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIViewController.h"
#include "tests/shell/HybridFixture.h"

namespace {
// Command names exactly as script passes them to davoCall. The first test expects "true" for each,
// so a renamed command fails there.
const char* kSetters[] = {
    "davoSetDisplayClassicCallback",     "davoSetSwitchAccountCallback",    "davoSetShouldSetNVPCallback",
    "davoSetCompleteOnboardingCallback", "davoSetShouldUseStagingCallback", "davoSetSendAuthTokenCallback",
    "davoSetSignOutFromOldHubCallback",  "davoSetSignInToOldHubCallback",   "davoSetHideDialogCallback"};
}  // namespace

class ReactNativeManagerTest : public HybridFixture {
protected:
    // The base set-up runs first. A test may still replace the bundle after launch, provided it
    // does so before the first opening, as the link test does.
    void SetUp() override {
        HybridFixture::SetUp();
        writeBundle("NativeModules.ProbeModule.record('bundle ran');");
        launchApp();
        // The counter must exist before the observer copies the pointer. The shared copy keeps the
        // integer alive for as long as the observer does.
        pops = std::make_shared<int>(0);
        observers.push_back(NSNotificationCenter::defaultCenter().addObserverForName(
            "WillPopCurrentPage", [pops = pops](const NSNotification&) { ++*pops; }));
    }
    // The notification centre is a process-wide singleton, so an observer left behind would go on
    // counting during later tests.
    void TearDown() override {
        for (auto token : observers) NSNotificationCenter::defaultCenter().removeObserver(token);
        HybridFixture::TearDown();
    }
    // Results come back as text, so a command's boolean is compared with "true" or "false" and a
    // number with its digits.
    std::string call(const std::string& script) { return VAVIVE::evaluateScript(script, "test").toString(); }
    ReactNativeManager& manager() { return ReactNativeManager::shared(); }
    // Dereferences the delegate and its factory unchecked, so it is usable only after launchApp().
    const RCTRootViewFactory& factory() { return *delegate()->rootViewFactory(); }

    std::shared_ptr<int> pops;
    std::vector<NSNotificationCenter::Token> observers;
};

TEST_F(ReactNativeManagerTest, TheFirstOpeningWithTheSplashBuildsPresentsAndThenPopsTheClassicPages) {
    for (const char* setter : kSetters)
        EXPECT_EQ(call(std::string("davoCall('") + setter + "', function () {})"), "true");
    // The arguments are the link, the settings string and whether to show the new app with the
    // splash. A null link stores none, hence the empty initialURL below.
    EXPECT_EQ(call("davoCall('davoOpenNewApp', null, 'S', true)"), "true");

    EXPECT_TRUE(printed(
        "ReactNativeManager: openNewApp: First time opening NewHub, setting initialURL & hybridAppSettings"));
    EXPECT_TRUE(printed("ReactNativeManager: setInitialURL: url is null, skipping"));
    ASSERT_EQ(factory().requests().size(), 1u);
    EXPECT_EQ(factory().requests()[0].moduleName, "NewTallyvane");
    EXPECT_TRUE(factory().requests()[0].initialProperties.isDictionary());
    EXPECT_TRUE(factory().requests()[0].initialProperties.asDictionary().empty());
    EXPECT_EQ(manager().vc()->presentingViewController(), root());
    EXPECT_EQ(manager().vc()->modalPresentationStyle(), UIModalPresentationStyle::FullScreen);
    EXPECT_EQ(manager().vc()->modalTransitionStyle(), UIModalTransitionStyle::CrossDissolve);
    // Popping must wait for the presentation to finish. The count is 0 straight after the call and
    // becomes 1 once the loop has advanced.
    EXPECT_EQ(*pops, 0) << "popped before the presentation finished";
    RunLoop::main().advance(1);
    EXPECT_EQ(*pops, 1);
    // This accessor only looks at the stored settings, whereas getHybridAppSettings() also clears
    // them.
    EXPECT_EQ(manager().hybridAppSettings(), "S");
    EXPECT_EQ(manager().initialURL(), std::nullopt);

    ASSERT_TRUE(waitFor([] { return ProbeLog::has("bundle ran"); }));
    EXPECT_TRUE(ProbeLog::allOnJSThread());
    std::string dump = AppDriver::dumpViewTree();
    EXPECT_NE(dump.rfind("NewTallyvane"), std::string::npos) << dump;
}

TEST_F(ReactNativeManagerTest, TheNewAppStaysOverTheClassicPagesItTakesDown) {
    // Puts a real classic page up first, so that the pop has something to remove while the new app
    // covers it.
    call(
        "davoCall('davoNavigationManager', 'pushSlidingMenuPage', "
        "JSON.stringify({viewName: 'SlidingMenuView', name: 'SlidingMenuView'}), '[]')");
    RunLoop::main().advance(1);
    ASSERT_NE(ViewManager::getSlidingMenuViewController(), nullptr);
    call("davoCall('davoOpenNewApp', null, 'S', true)");
    RunLoop::main().advance(1);
    EXPECT_EQ(ViewManager::getSlidingMenuViewController(), nullptr);
    EXPECT_EQ(manager().vc()->presentingViewController(), root());
    RCTBootSplash::hide(false);  // as the new app does once it is ready
    std::string dump = AppDriver::dumpViewTree();
    // Takes the last line of the dump. Starting the search at size - 2 steps over a final newline:
    // for "a\nb\n" it finds the break at index 1 and yields "b\n".
    std::string last = dump.substr(dump.rfind('\n', dump.size() - 2) + 1);
    EXPECT_NE(last.find("RCTRootView #NewTallyvane"), std::string::npos) << dump;
}

TEST_F(ReactNativeManagerTest, WithoutTheSplashNothingIsPresentedOrPopped) {
    EXPECT_EQ(call("davoCall('davoOpenNewApp', 'https://x.test/first', 'S', false)"), "true");
    RunLoop::main().advance(1);
    // Booted and presented are separate states: here the root view and its controller exist, but
    // nothing is on screen.
    EXPECT_TRUE(manager().isBooted());
    EXPECT_EQ(manager().vc()->presentingViewController(), nullptr);
    EXPECT_EQ(*pops, 0);
    EXPECT_EQ(manager().initialURL(), "https://x.test/first");
    EXPECT_NE(manager().vc()->view(), nullptr);
}

TEST_F(ReactNativeManagerTest, LinksWhileBootedAreKeptOrForwardedToTheListeningNewApp) {
    // Replaces the default bundle before the first opening. The probe then records only forwarded
    // links, which makes the exact comparison further down possible.
    writeBundle(R"(NativeModules.LinkingManager.addListener("url", function (e) {
        NativeModules.ProbeModule.record("url " + e.url); });)");
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    // The listening flag is still false, so a link arriving while booted is stored for the new app
    // to fetch later.
    EXPECT_EQ(call("davoCall('davoOpenNewApp', 'https://x.test/a', 'S2', false)"), "true");
    EXPECT_TRUE(printed(
        "ReactNativeManager: openNewApp: NewHub is not listening, setting initialURL & hybridAppSettings"));
    EXPECT_TRUE(printed("ReactNativeManager: setInitialURL: https://x.test/a"));
    EXPECT_EQ(manager().getInitialURL(), "https://x.test/a");
    // Reading the link does not consume it, unlike the settings, which are gone after one read.
    EXPECT_EQ(manager().getInitialURL(), "https://x.test/a");
    EXPECT_TRUE(printed("ReactNativeManager: getInitialURL: https://x.test/a"));
    EXPECT_EQ(manager().getHybridAppSettings(), "S2");
    EXPECT_EQ(manager().getHybridAppSettings(), std::nullopt);

    // As the new app does once its listener is in place.
    ASSERT_TRUE(waitFor([&] { return host()->isBundleLoaded(); }));
    manager().setIsNewHubListeningForURL(true);
    // Text that does not parse as a URL is logged and dropped, and nothing reaches the linking
    // manager.
    call("davoCall('davoOpenNewApp', '%%bad', 'S3', false)");
    EXPECT_TRUE(printed("ReactNativeManager: Cannot cast %%bad to Foundation.URL"));
    EXPECT_TRUE(RCTLinkingManager::openedURLs().empty());
    call("davoCall('davoOpenNewApp', 'https://x.test/b', 'S3', false)");
    EXPECT_TRUE(
        printed("ReactNativeManager: start: NewHub is listening, sending URL to ReactNative via listener"));
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("url https://x.test/b"); }));
    // Draining the loop gives a second delivery the chance to appear before the log is compared
    // with exactly one line.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(ProbeLog::lines(), std::vector<std::string>{"url https://x.test/b"});
    EXPECT_TRUE(ProbeLog::allOnJSThread());
    EXPECT_EQ(manager().hybridAppSettings(), std::nullopt) << "a forwarded link stores no settings";

    // With a listener in place and a null link there is nothing to send: no line is logged, 'S4'
    // is not stored, and the link kept earlier stays, since forwarding /b did not overwrite it.
    std::size_t lines = Console::lines().size();
    call("davoCall('davoOpenNewApp', null, 'S4', false)");
    EXPECT_EQ(Console::lines().size(), lines);
    EXPECT_EQ(manager().initialURL(), "https://x.test/a");
    EXPECT_EQ(manager().hybridAppSettings(), std::nullopt);
}

TEST_F(ReactNativeManagerTest, ClosingAShownNewAppDropsItsHostAndTheNextOpeningStartsAfresh) {
    call("davoCall('davoOpenNewApp', null, 'S', true)");
    RunLoop::main().advance(1);
    auto first = host();
    ASSERT_NE(first, nullptr);
    call("var classicCalls = 0; davoCall('davoSetDisplayClassicCallback', function () { classicCalls++; })");
    EXPECT_EQ(call("davoCall('davoCloseNewApp')"), "true");
    // The booted flag and the classic appearance change at once, while the dismissal and the
    // dropping of the host are checked only after the loop advances.
    EXPECT_FALSE(manager().isBooted());
    EXPECT_EQ(root()->overrideUserInterfaceStyle(), UIUserInterfaceStyle::Light);
    EXPECT_EQ(UIApplication::sharedApplication().statusBarStyle(), UIStatusBarStyle::DarkContent);
    RunLoop::main().advance(1);
    EXPECT_EQ(manager().vc()->presentingViewController(), nullptr);
    EXPECT_EQ(host(), nullptr);
    // Closing through the command does not call the registered display-classic callback.
    EXPECT_EQ(call("classicCalls"), "0");
    EXPECT_EQ(call("davoCall('davoCloseNewApp')"), "true");  // not booted: nothing at all

    call("davoCall('davoOpenNewApp', null, 'S', true)");
    ASSERT_NE(host(), nullptr);
    EXPECT_NE(host(), first);
    ASSERT_TRUE(waitFor([&] { return host()->isBundleLoaded(); }));
}

TEST_F(ReactNativeManagerTest, ClosingAHiddenNewAppKeepsItsHost) {
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    auto kept = host();
    // Nothing is presented, so there is no dismissal whose end would drop the host. The next
    // opening reuses it but still asks the factory for another root view, giving 2 requests.
    manager().close();
    RunLoop::main().advance(1);
    EXPECT_EQ(host(), kept);
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    EXPECT_EQ(host(), kept);
    EXPECT_EQ(factory().requests().size(), 2u);
}

TEST_F(ReactNativeManagerTest, AStartDuringTheDismissalKeepsItsNewHost) {
    call("davoCall('davoOpenNewApp', null, 'S', true)");
    RunLoop::main().advance(1);
    manager().close();
    // A short step leaves the dismissal under way, so the next opening overlaps it. When the old
    // dismissal ends, it must not drop the host now in use.
    RunLoop::main().advance(0.1);
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    auto started = host();
    RunLoop::main().advance(1);  // the old dismissal ends
    EXPECT_EQ(host(), started);
    // Needed as well, because the comparison above would also pass if both hosts were null.
    EXPECT_NE(host(), nullptr);
}

TEST_F(ReactNativeManagerTest, SignOutCleanUpShowsAHiddenNewAppOrOnlyLogsWhenShown) {
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    manager().clearOldHubAfterSignOut();
    EXPECT_EQ(manager().vc()->presentingViewController(), root());
    // Draining the loop is enough for the pop to arrive here, without the advance(1) used after
    // openings with the splash.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(*pops, 1);
    manager().clearOldHubAfterSignOut();
    EXPECT_TRUE(logged("NewHub is already presented, skipping execution of `clearOldHubAfterSignOut`"));
    // Leaves time for a late second pop, so the count of 1 shows that the repeated call did
    // nothing but log.
    RunLoop::main().advance(1);
    EXPECT_EQ(*pops, 1);
}

TEST_F(ReactNativeManagerTest, CommandsCheckTheirArgumentsAndStoreValuesUnchanged) {
    EXPECT_FALSE(ClassRegistry::shared().hasClass("davoSetSetIsStagingCallback"));
    EXPECT_TRUE(ClassRegistry::shared().hasClass("davoSetShouldUseStagingCallback"));
    EXPECT_EQ(call("davoCall('davoIsHandlingOldAppDeeplink')"), "false");
    EXPECT_EQ(call("davoCall('davoIsHandlingOldAppDeeplink', 1, 2)"), "false");

    EXPECT_EQ(call("davoCall('davoOpenNewApp', null)"), "false");
    // The counts include the command name itself: the name plus null makes 2, and the name plus
    // three arguments makes the required 4.
    EXPECT_TRUE(logged("[davoOpenNewApp] Not enough arguments (4 required, 2 provided)"));
    EXPECT_FALSE(manager().isBooted());
    EXPECT_TRUE(factory().requests().empty());

    call("var first = function () {}, second = function () {};");
    call("davoCall('davoSetHideDialogCallback', first)");
    call("davoCall('davoSetHideDialogCallback', second)");
    // Compares identity, since two empty functions look alike as text. A later setter replaces the
    // earlier callback, and a rejected call leaves the stored one alone.
    EXPECT_TRUE(manager().hideDialogCallback().isSameValue(VAVIVE::evaluateScript("second", "t")));
    EXPECT_EQ(call("davoCall('davoSetHideDialogCallback')"), "false");
    EXPECT_TRUE(logged("[davoSetHideDialogCallback] Not enough arguments (2 required, 1 provided)"));
    EXPECT_TRUE(manager().hideDialogCallback().isSameValue(VAVIVE::evaluateScript("second", "t")));
    // Values are stored without a type check, so a number is accepted where a function would be
    // usual.
    call("davoCall('davoSetShouldUseStagingCallback', 5)");
    EXPECT_EQ(manager().shouldUseStagingCallback().toString(), "5");

    // Only null counts as no link; undefined is turned into the text "undefined" and stored.
    call("davoCall('davoOpenNewApp', undefined, 'S', false)");
    EXPECT_EQ(manager().initialURL(), "undefined");
}

TEST_F(ReactNativeManagerTest, SettingsReadOnTheJSThreadWhileTheMainThreadOpensAreClean) {
    call("davoCall('davoOpenNewApp', null, 'S', false)");
    ASSERT_NE(host(), nullptr);
    // Atomic because the JS thread increments it while the test polls it.
    std::atomic<int> reads{0};
    for (int i = 0; i < 50; ++i) {
        host()->runOnJSThread([&reads] {
            ReactNativeManager::shared().getHybridAppSettings();
            ReactNativeManager::shared().getInitialURL();
            // Keeping the flag false makes every opening store its link and settings, so both
            // threads keep touching the same fields.
            ReactNativeManager::shared().setIsNewHubListeningForURL(false);
            ++reads;
        });
        call("davoCall('davoOpenNewApp', 'https://x.test/" + std::to_string(i) + "', 'S', false)");
    }
    // Only completion of the 50 blocks is checked, as the order of reads and writes is not fixed.
    // The wait also keeps the counter alive while the blocks refer to it.
    ASSERT_TRUE(waitFor([&] { return reads == 50; }));
}
