/*
 * Drives the new app's native module from two sides: a bundle calls it on the JS thread, and some
 * tests call the wrapper straight from a plain thread. The calls end in callbacks that classic
 * scripts registered, which append a name and JSON arguments to one shared `calls` array, so
 * joining it shows content and order together. A test opens the app with its bundle, waits for the
 * bundle's own record, and then waits separately for the classic side, which is reached later
 * through the main queue.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/events/DeepLinkManager.h"
#include "app/hybrid/ReactNativeManager.h"
#include "app/hybrid/ReactNativeManagerWrapper.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIViewController.h"
#include "tests/shell/HybridFixture.h"

// The new app's module "ReactNativeHybridApp", called from a real bundle on the host's JS thread,
// reaching classic scripts that record what they get in `calls`.
class HybridAppModuleTest : public HybridFixture {
protected:
    // The recorders are registered after the launch, once the base fixture has reset the manager.
    // A call such as switchAccount("a", null, "p", "c") is kept as
    // SwitchAccount["a",null,"p","c"], so a missing argument stays visible as null.
    void SetUp() override {
        HybridFixture::SetUp();
        launchApp();
        call(R"(var calls = [];
            function recorder(name) { return function () {
                calls.push(name + JSON.stringify(Array.prototype.slice.call(arguments))); }; }
            ['DisplayClassic', 'SwitchAccount', 'ShouldSetNVP', 'CompleteOnboarding', 'ShouldUseStaging',
             'SendAuthToken', 'SignOutFromOldHub', 'SignInToOldHub', 'HideDialog'].forEach(function (n) {
                davoCall('davoSet' + n + 'Callback', recorder(n)); });)");
    }
    std::string call(const std::string& script) { return VAVIVE::evaluateScript(script, "test").toString(); }
    // Opens the new app with a bundle that runs `script` and waits for its records.
    void openWith(const std::string& script, const std::string& done) {
        // `script` must itself record `done`, or the wait below runs out. A failed assertion here
        // leaves this helper but not the test that called it.
        writeBundle("var H = NativeModules.ReactNativeHybridApp, P = NativeModules.ProbeModule;\n" + script);
        call("davoCall('davoOpenNewApp', null, 'S', true)");
        ASSERT_TRUE(waitFor([&] { return ProbeLog::has(done); }))
            << ::testing::PrintToString(ProbeLog::lines());
    }
    // Compares the whole joined text, so a missing, extra or misplaced call keeps it from
    // matching.
    bool classicSaw(const std::string& expected) {
        return waitFor([&] { return call("calls.join('|')") == expected; });
    }
};

TEST_F(HybridAppModuleTest, CloseRunsOnTheMainQueueThenTellsTheClassicScriptsInOrder) {
    // The argument true is what adds ShouldSetNVP after DisplayClassic.
    openWith("H.closeReactNativeApp(true); P.record('closed');", "closed");
    EXPECT_TRUE(classicSaw("DisplayClassic[]|ShouldSetNVP[]")) << call("calls.join('|')");
    EXPECT_FALSE(ReactNativeManager::shared().isBooted());

    // Not booted: the manager does nothing, the classic side is still told; false asks no flag.
    call("calls = []");
    // The join blocks this thread, so the wrapper has to return without waiting for main-queue
    // work; the callback runs during the wait that follows.
    std::thread([] { ReactNativeManagerWrapper::closeReactNativeApp(false); }).join();
    EXPECT_TRUE(classicSaw("DisplayClassic[]")) << call("calls.join('|')");
}

TEST_F(HybridAppModuleTest, SettingsUrlAndRequestsReachTheClassicScriptsInCallOrder) {
    // The settings "S" given on opening are handed out once: the second request, chained after the
    // first, gets null. The initial URL is null because openWith passes none.
    openWith(R"(P.record("hybrid " + H.isHybridApp());
        H.getHybridAppSettings().then(function (s) { P.record("settings " + s);
          return H.getHybridAppSettings(); }).then(function (s) { P.record("settings " + s); });
        H.getInitialURL().then(function (u) { P.record("url " + u); });
        H.switchAccount("a", "t", "p", "c");
        H.switchAccount("a", null, "p", "c");
        H.signInToOldHub("e", "pw", "t", "m", "p", true);
        H.sendAuthToken("tok");
        H.signOutFromOldHub();
        H.completeOnboarding(false);
        H.closeReactNativeApp(false);
        P.record("sent");)",
             "sent");
    // "sent" is recorded while the script still runs, before its promises resolve, so the last
    // link of the settings chain is awaited too.
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("settings null"); }));
    EXPECT_TRUE(ProbeLog::has("hybrid true"));
    EXPECT_TRUE(ProbeLog::has("settings S"));
    EXPECT_TRUE(ProbeLog::has("url null"));
    EXPECT_TRUE(classicSaw(
        "SwitchAccount[\"a\",\"t\",\"p\",\"c\"]|SwitchAccount[\"a\",null,\"p\",\"c\"]|"
        "SignInToOldHub[\"e\",\"pw\",\"t\",\"m\",\"p\",true]|SendAuthToken[\"tok\"]|SignOutFromOldHub[]|"
        "CompleteOnboarding[false]|DisplayClassic[]"))
        << call("calls.join('|')");
    // calls[2] is the sign-in entry. Cutting off its name leaves a JSON array whose sixth element
    // must be a script boolean, not a number.
    EXPECT_EQ(call("typeof JSON.parse(calls[2].slice('SignInToOldHub'.length))[5]"), "boolean");
}

TEST_F(HybridAppModuleTest, TheListenerFlagLinksAndClearingWhileShown) {
    openWith(R"(NativeModules.LinkingManager.addListener("url", function (e) { P.record("link " + e.url); });
        H.onURLListenerAdded(); P.record("listening");)",
             "listening");
    // The bundle's record does not prove that the flag has reached the manager, so it gets its own
    // wait.
    ASSERT_TRUE(waitFor([] { return ReactNativeManager::shared().isNewHubListeningForURL(); }));
    // The app is open already, so this URL goes to the listener as an event.
    call("davoCall('davoOpenNewApp', 'https://x.test/b', 'S', false)");
    EXPECT_TRUE(waitFor([] { return ProbeLog::has("link https://x.test/b"); }));

    // The skip tested below depends on the new app being presented, so the clock is moved on and
    // the presentation asserted first.
    RunLoop::main().advance(1);
    ASSERT_NE(ReactNativeManager::shared().vc()->presentingViewController(), nullptr);
    call("calls = []");
    std::thread([] { ReactNativeManagerWrapper::clearOldHubAfterSignOut(); }).join();
    EXPECT_TRUE(classicSaw("HideDialog[]"));
    EXPECT_TRUE(logged("NewHub is already presented, skipping execution of `clearOldHubAfterSignOut`"));

    // A callback that was never registered: nothing reaches the classic scripts, nothing fails.
    ReactNativeManager::shared().setSendAuthTokenCallback(ScriptValue());
    call("calls = []");
    std::thread([] { ReactNativeManagerWrapper::sendAuthToken(Value("t")); }).join();
    // There is no record to wait for when nothing should happen. Draining the queue first keeps
    // the check from passing merely because the work has not run yet.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(call("calls.length"), "0");
}

TEST_F(HybridAppModuleTest, APlayedLinkOpensTheNewAppWhoseModuleCallsReachTheClassicScripts) {
    // The bundle passes the URL it was opened with as the fourth argument of switchAccount, so one
    // recorded call proves the whole way from the link to the bundle and back.
    writeBundle(R"(var H = NativeModules.ReactNativeHybridApp, P = NativeModules.ProbeModule;
        H.getInitialURL().then(function (u) { H.switchAccount("a@b.co", "t", "p", u); P.record("url " + u); });)");
    // The classic scripts route links of the new app's hosts to it.
    call(R"(davoCall('davoDeepLinkBridge', 'setNewHubDeeplinkAllowedHostsCallback',
                     function () { return '{"hosts":["new.test"]}'; });
            davoCall('davoDeepLinkBridge', 'setIsUserSignedInCallback', function () { return true; });
            davoCall('davoDeepLinkBridge', 'setNavigateToNewHubCallback', function (url) {
                calls.push('NavigateToNewHub' + JSON.stringify([url]));
                davoCall('davoOpenNewApp', url, 'S', true); });)");
    // The link's host is matched against the allowed hosts and the user counts as signed in, so
    // the navigate callback runs and opens the new app with the URL.
    play("activity https://new.test/r/7\n");
    ASSERT_TRUE(waitFor([] { return ProbeLog::has("url https://new.test/r/7"); }))
        << ::testing::PrintToString(ProbeLog::lines());
    EXPECT_TRUE(classicSaw(R"(NavigateToNewHub["https://new.test/r/7"]|)"
                           R"(SwitchAccount["a@b.co","t","p","https://new.test/r/7"])"))
        << call("calls.join('|')");
    // These slots are set through a static call and HybridFixture's own teardown does not name
    // them, so the callbacks are emptied here.
    for (auto slot :
         {DeepLinkManager::Slot::newHubDeeplinkAllowedHostsCallback,
          DeepLinkManager::Slot::isUserSignedInCallback, DeepLinkManager::Slot::navigateToNewHubCallback})
        DeepLinkManager::setCallback(slot, ScriptValue());
}
