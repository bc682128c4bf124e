/*
 * Follows push notifications between the system, the push SDK and the app's scripts. The scripts
 * enter through one bridge command whose first argument names an action, while the system side
 * enters through simulated deliveries or direct calls on the manager. Outcomes are read from the
 * recorded script calls, the completions, the SDK's list of calls and the log. The manager, the
 * notification centre and the SDK are shared objects, so the fixture resets state before a test
 * and takes the script functions back afterwards. Work that is queued on the main run loop shows
 * its result after the loop has been drained, and several tests check what holds before and after
 * that point.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/events/PushNotificationManager.h"
#include "app/hybrid/ReactNativeManager.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/jshost/RCTHost.h"
#include "platform/push/PushMessaging.h"
#include "platform/uikit/UIApplication.h"
#include "platform/usernotifications/UNNotificationRequest.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"
#include "tests/support/ScriptFixture.h"

namespace {
// The text must be valid JSON, since the parse result is dereferenced directly.
Value json(const std::string& text) {
    return *Value::parseJSON(text);
}

// The request the system builds from a remote notification's payload, as a played push gets it.
UNNotificationRequest requestWithUserInfo(const std::string& userInfo) {
    return UNNotificationRequest::remoteNotification(json(userInfo));
}

// The cast turns the combined bits back into the option type, so that they compare with a
// delivery's options.
const auto kListAndBanner = static_cast<UNNotificationPresentationOptions>(
    UNNotificationPresentationOptionList | UNNotificationPresentationOptionBanner);
}  // namespace

// The scripts register their two functions through the command and record what they receive in
// `calls`; the centre's deliveries come on its own thread, as on a device.
class PushNotificationManagerTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        SystemLog::setEchoToStandardError(false);
        PushMessaging::shared().reset();
        UNUserNotificationCenter::currentNotificationCenter().reset();
        ReactNativeManager::shared().setBooted(false);
        UIApplication::sharedApplication();
        loadRuntime();
        // record('received') called with one argument 'x' appends ['received', 'x'] to calls. The
        // function looks calls up when it runs, so a test may assign a new array and the functions
        // registered here will fill that one.
        eval(R"(var calls = [];
            function record(name) { return function () {
                calls.push([name].concat(Array.prototype.slice.call(arguments))); }; })");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its two functions registered.
        ASSERT_EQ(bridge("'setOnNotificationReceived', record('received')"), "true");
        ASSERT_EQ(bridge("'setOnNotificationSelected', record('selected')"), "true");
    }

    // The manager outlives the test, so it is given empty script values before the base class
    // tears its part down. A background push still in progress is finished as well, so that the
    // next test starts with none pending.
    void TearDown() override {
        manager().setOnNotificationReceived(ScriptValue());
        manager().setOnNotificationSelected(ScriptValue());
        if (manager().isProcessingBackgroundPush()) manager().finishBackgroundProcessing();
        ReactNativeManager::shared().setBooted(false);
        ScriptFixture::TearDown();
    }

    static PushNotificationManager& manager() { return PushNotificationManager::sharedManager(); }

    // davoCall('davoPushNotificationManagerBridge', <arguments>), answered as text.
    std::string bridge(const std::string& arguments) {
        // The arguments are pasted in as script source, so strings bring their own quotes:
        // bridge("'logout', null") passes the string logout and a null. A boolean answer comes
        // back as the text "true" or "false".
        return evalString("davoCall('davoPushNotificationManagerBridge', " + arguments + ")");
    }
    std::string calls() { return evalString("JSON.stringify(calls)"); }
    // The one argument of the one call recorded, parsed.
    Value onlyCallArgument(const std::string& name) {
        // EXPECT is used because ASSERT cannot return from a function that has a result. The
        // scripts receive the notification as JSON text, not as an object, hence the parsing of
        // calls[0][1] before it is compared.
        EXPECT_EQ(evalString("calls.length"), "1") << calls();
        EXPECT_EQ(evalString("calls[0][0]"), name);
        return json(evalString("calls[0][1]"));
    }

    // The new app's bundle, run by a host of its own until `done` holds.
    void runBundle(const std::string& script, const std::function<bool()>& done) {
        // The script is written out as a resource first, because the host starts from a file path.
        writeResource("main.jsbundle", script);
        auto host = RCTHost::start(bundle + "/main.jsbundle");
        EXPECT_TRUE(RunLoop::main().runUntil(done, 10));
        // The host is destroyed before the loop is drained, so that main-queue tasks it left
        // behind run here and not in the middle of the caller's checks.
        host.reset();
        RunLoop::main().runUntilIdle();
    }
};

TEST_F(PushNotificationManagerTest, AWebServicePushInFrontGoesToTheScriptsAndIsNotShown) {
    // The alert becomes the message unchanged: "Hi" stays a string, and {"title":"T","body":"B"}
    // stays an object whose title does not replace the outer one. A payload key holding null still
    // marks a web service push.
    struct Case {
        const char* userInfo;
        const char* expected;
    } cases[] = {
        {R"({"aps":{"alert":"Hi"},"payload":{"n":1}})",
         R"({"title":"Tallyvane","message":"Hi","payload":{"n":1}})"},
        {R"({"aps":{"alert":{"title":"T","body":"B"}},"payload":null})",
         R"({"title":"Tallyvane","message":{"title":"T","body":"B"},"payload":null})"},
    };
    for (const Case& c : cases) {
        // A fresh array is needed for each case, because onlyCallArgument expects a single
        // recorded call.
        eval("calls = []");
        auto delivery = AppDriver::presentNotification(requestWithUserInfo(c.userInfo));
        // The centre delivers on its own thread and the manager continues on the main queue, so
        // the completion count is read after draining.
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(onlyCallArgument("received"), json(c.expected)) << c.userInfo;
        EXPECT_EQ(delivery->completionCount(), 1);
        EXPECT_EQ(delivery->presentationOptions(), UNNotificationPresentationOptionNone);
    }
}

TEST_F(PushNotificationManagerTest, AnyOtherNotificationInFrontIsShownInTheListAndAsABanner) {
    // These fail the test for a web service push in different ways: the first has no payload, the
    // second has neither aps nor payload, and the third has a payload but its aps is a string
    // instead of an object.
    for (const char* userInfo : {R"({"aps":{"alert":"no payload"}})", R"({"isLocalNotification":true})",
                                 R"({"aps":"text","payload":{}})"}) {
        auto delivery = AppDriver::presentNotification(requestWithUserInfo(userInfo));
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(delivery->completionCount(), 1) << userInfo;
        EXPECT_EQ(delivery->presentationOptions(), kListAndBanner) << userInfo;
    }
    EXPECT_EQ(calls(), "[]");
}

TEST_F(PushNotificationManagerTest, OpeningANotificationHandsTheScriptsTheFormattedPushOrTheWholeUserInfo) {
    // Only the first case has both an aps object and a payload, so it is reduced to title, message
    // and payload. The other two reach the scripts with their user info whole, including extra
    // keys and the local notification flag.
    struct Case {
        const char* userInfo;
        const char* expected;
    } cases[] = {
        {R"({"aps":{"alert":"Open me"},"payload":{"reportID":3}})",
         R"({"title":"Tallyvane","message":"Open me","payload":{"reportID":3}})"},
        {R"({"aps":{"alert":"no payload"},"extra":1})", R"({"aps":{"alert":"no payload"},"extra":1})"},
        {R"({"title":"T","isLocalNotification":true})", R"({"title":"T","isLocalNotification":true})"},
    };
    for (const Case& c : cases) {
        eval("calls = []");
        auto delivery = AppDriver::openNotification(requestWithUserInfo(c.userInfo));
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(onlyCallArgument("selected"), json(c.expected)) << c.userInfo;
        EXPECT_EQ(delivery->completionCount(), 1);
    }
}

TEST_F(PushNotificationManagerTest, TheCentresCompletionComesAfterTheScriptsHaveBeenCalled) {
    // Called as the centre does, from its own thread; the completions look at what the scripts
    // saw, and where: the scripts are called in the same main-queue task.
    std::vector<std::string> seenAtCompletion;
    std::vector<bool> onMainThread;
    auto& center = UNUserNotificationCenter::currentNotificationCenter();
    center.performOnCenterThread([&] {
        manager().userNotificationCenterWillPresentNotification(
            center, UNNotification{requestWithUserInfo(R"({"aps":{"alert":"A"},"payload":{}})")},
            [&](UNNotificationPresentationOptions) {
                onMainThread.push_back(RunLoop::main().isMainThread());
                seenAtCompletion.push_back(calls());
            });
        manager().userNotificationCenterDidReceiveNotificationResponse(
            center, UNNotificationResponse{UNNotification{requestWithUserInfo(R"({"k":"v"})")}}, [&] {
                onMainThread.push_back(RunLoop::main().isMainThread());
                seenAtCompletion.push_back(calls());
            });
    });
    // Both vectors are captured by reference and filled while this drains the main queue, so they
    // are read after it.
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(seenAtCompletion.size(), 2u);
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));
    // The snapshot was taken inside the completion itself, so finding the name in it proves that
    // the script call came first. Checking calls() here instead would not show the order.
    EXPECT_NE(seenAtCompletion[0].find("received"), std::string::npos) << seenAtCompletion[0];
    EXPECT_NE(seenAtCompletion[1].find("selected"), std::string::npos) << seenAtCompletion[1];
}

TEST_F(PushNotificationManagerTest, LocalNotificationsAreDeliveredAtOnceUnderThePayloadType) {
    // The identifier is payload.type when that is a string, and "unknown" otherwise: {"type":"x"}
    // gives "x", while {"type":7} and {"other":1} give "unknown". A title of 5 is shown as an
    // empty title, yet the user info keeps the number. Text that does not parse still produces a
    // notification, whose user info holds nothing but the local flag.
    struct Case {
        const char* request;
        const char* identifier;
        const char* title;
        const char* body;
        const char* userInfo;
    } cases[] = {
        {R"({"title":"T","message":"M","payload":{"type":"x"}})", "x", "T", "M",
         R"({"title":"T","message":"M","payload":{"type":"x"},"isLocalNotification":true})"},
        {R"({"title":"T","payload":{"other":1}})", "unknown", "T", "",
         R"({"title":"T","payload":{"other":1},"isLocalNotification":true})"},
        {R"({"title":5,"message":"M","payload":{"type":7}})", "unknown", "", "M",
         R"({"title":5,"message":"M","payload":{"type":7},"isLocalNotification":true})"},
        {"not json", "unknown", "", "", R"({"isLocalNotification":true})"},
    };
    for (const Case& c : cases) {
        // Clears the requests delivered for the previous case, so that the size check counts this
        // case alone.
        UNUserNotificationCenter::currentNotificationCenter().reset();
        // The command takes the request as JSON text. Wrapping that text in a Value and calling
        // toJSON quotes and escapes it into a string literal that can be pasted into the script.
        EXPECT_EQ(bridge("'showLocalNotification', " + Value(c.request).toJSON()), "true");
        RunLoop::main().runUntilIdle();
        auto delivered = UNUserNotificationCenter::currentNotificationCenter().deliveredRequests();
        ASSERT_EQ(delivered.size(), 1u) << c.request;
        EXPECT_EQ(delivered[0].identifier, c.identifier) << c.request;
        EXPECT_EQ(delivered[0].content.title, c.title);
        EXPECT_EQ(delivered[0].content.body, c.body);
        EXPECT_EQ(delivered[0].content.userInfo, json(c.userInfo));
    }
}

TEST_F(PushNotificationManagerTest, ALocalNotificationThatCannotBeAddedIsLoggedAtAlertLevel) {
    UNUserNotificationCenter::currentNotificationCenter().setAddRequestFailure(
        NSError("UNErrorDomain", 1, "Notifications are not allowed"));
    // The answer is true even though adding the notification fails: the failure does not reach the
    // scripts through the return value, and the log line checked below reports it.
    EXPECT_EQ(bridge(R"('showLocalNotification', '{"title":"T"}')"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(UNUserNotificationCenter::currentNotificationCenter().deliveredRequests().empty());
    EXPECT_TRUE(
        logged("[alrt] Unable to display local notification: Error Domain=UNErrorDomain Code=1 "
               "\"Notifications are not allowed\""));
}

TEST_F(PushNotificationManagerTest, TheNewAppFinishesABackgroundPushFromItsModuleQueue) {
    std::vector<UIBackgroundFetchResult> results;
    manager().didReceiveRemoteNotificationWithUserInfo(
        json(R"({"aps":{"alert":"Bg"},"payload":{"id":2}})"),
        [&results](UIBackgroundFetchResult r) { results.push_back(r); });
    EXPECT_TRUE(logged("[info] [PushNotification] Starting background processing..."));
    // The loop has not been run since the push came in, so the scripts were called within the
    // manager's own call. The completion is held back until someone reports the processing as
    // finished.
    EXPECT_EQ(onlyCallArgument("received"),
              json(R"({"title":"Tallyvane","message":"Bg","payload":{"id":2}})"));
    EXPECT_TRUE(results.empty());

    // Moves the loop's clock, from which the elapsed time is taken; 1.234 is logged with two
    // decimals as 1.23.
    RunLoop::main().advance(1.234);
    // The first call uses up the stored completion and the second finds none, which logs the
    // warning. Waiting for that warning therefore means that both calls have been handled, and
    // results must still hold a single entry.
    runBundle(
        "NativeModules.PushNotificationBridge.finishBackgroundProcessing();"
        "NativeModules.PushNotificationBridge.finishBackgroundProcessing();",
        [this] { return logged("backgroundFetchCompletionHandler is nil"); });
    EXPECT_TRUE(
        logged("[info] [PushNotification] Finishing background processing. Time elapsed: 1.23 seconds."));
    EXPECT_EQ(results, std::vector<UIBackgroundFetchResult>{UIBackgroundFetchResult::NewData});
    EXPECT_EQ(countLogged("[warn] [PushNotification] backgroundFetchCompletionHandler is nil. Background "
                          "processing may not have started correctly."),
              1);
    EXPECT_FALSE(manager().isProcessingBackgroundPush());
}

TEST_F(PushNotificationManagerTest, EveryBackgroundCompletionIsCalledExactlyOnce) {
    std::vector<std::string> completed;
    // Builds a completion that records its own name. The name is copied into the inner function
    // because the parameter is gone once the outer one returns, while the list is shared by
    // reference.
    auto completion = [&completed](std::string name) {
        return [&completed, name](UIBackgroundFetchResult r) {
            EXPECT_EQ(r, UIBackgroundFetchResult::NewData);
            completed.push_back(name);
        };
    };
    // Not a push of the web service: done at once, nothing stored.
    manager().didReceiveRemoteNotificationWithUserInfo(json(R"({"aps":{"alert":"x"}})"), completion("other"));
    EXPECT_TRUE(logged("[hmmm] didReceiveRemoteNotification: invoked with non remote notification."));
    EXPECT_EQ(completed, std::vector<std::string>{"other"});
    EXPECT_FALSE(manager().isProcessingBackgroundPush());

    const Value push = json(R"({"aps":{"alert":"x"},"payload":{}})");
    manager().didReceiveRemoteNotificationWithUserInfo(push, completion("first"));
    RunLoop::main().advance(5);
    // One completion is stored at a time, so the second push completes the first one at once and
    // takes its place.
    manager().didReceiveRemoteNotificationWithUserInfo(push, completion("second"));
    EXPECT_EQ(completed, (std::vector<std::string>{"other", "first"}));
    RunLoop::main().advance(0.5);  // the clock restarted with the second push
    manager().finishBackgroundProcessing();
    EXPECT_EQ(completed, (std::vector<std::string>{"other", "first", "second"}));
    // Had the clock run on from the first push, this would read 5.50, which is 5 plus 0.5.
    EXPECT_TRUE(logged("Time elapsed: 0.50 seconds."));
}

TEST_F(PushNotificationManagerTest, BecomingActiveHandsTheBadgeToTheSDKAndLogsAFailedReset) {
    // Starting from 4 makes the change to 0 visible.
    PushMessaging::shared().setBadgeNumber(4);
    manager().applicationDidBecomeActive();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(PushMessaging::shared().isAutobadgeEnabled());
    EXPECT_EQ(PushMessaging::shared().badgeNumber(), 0);

    // With the reset set to fail, becoming active must still return normally; the error is
    // reported through the log.
    PushMessaging::shared().setResetBadgeFailure(NSError("SDK", 9, "offline"));
    manager().applicationDidBecomeActive();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(logged("[hmmm] Error resetting badge: Error Domain=SDK Code=9 \"offline\""));
}

TEST_F(PushNotificationManagerTest, TheCommandRefusesShortCallsAndNamesItDoesNotKnow) {
    // The command wants a second argument even for actions that have no use for one, which is why
    // other calls pass null after the name.
    EXPECT_EQ(evalString("davoCall('davoPushNotificationManagerBridge', 'logout')"), "false");
    EXPECT_TRUE(logged("[info] [DavoPushNotificationManagerBridge] Invalid arguments"));
    // Names are matched with case: "Logout" is refused while "logout" is accepted below.
    EXPECT_EQ(bridge("'Logout', null"), "false");
    EXPECT_TRUE(logged("[info] [DavoPushNotificationManagerBridge] Invalid command -Logout"));
    RunLoop::main().runUntilIdle();
    // Draining first makes this check count, since an accepted logout reaches the SDK through the
    // main queue.
    EXPECT_EQ(PushMessaging::shared().calls(), std::vector<std::string>{});

    EXPECT_EQ(bridge("'logout', null"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(PushMessaging::shared().calls(), (std::vector<std::string>{"onReady", "resetContact"}));
}

TEST_F(PushNotificationManagerTest, RegisteringWithoutAUserMakesNoSDKCall) {
    // The two actions treat a missing user differently. "register" answers false and logs the
    // invalid user, whereas "registerOnStartup" answers true and quietly does nothing.
    for (const char* userID : {"null", "undefined"}) {
        EXPECT_EQ(bridge(std::string("'register', ") + userID), "false") << userID;
    }
    EXPECT_EQ(countLogged("[hmmm] [DavoPushNotificationManagerBridge] register - Invalid userID"), 2);
    for (const char* userID : {"null", "undefined", "''"}) {
        EXPECT_EQ(bridge(std::string("'registerOnStartup', ") + userID), "true") << userID;
    }
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(PushMessaging::shared().calls(), std::vector<std::string>{});
    // A refused registration must not leave the prompt marked as shown.
    EXPECT_EQ(bridge("'hasAuthorizationPromptBeenShown', null"), "false");
}

TEST_F(PushNotificationManagerTest, RegisteringAsksForPermissionAndInstallsTheOverrideLast) {
    // The user is a number in the script and reaches the SDK as text, "identifyContact 42".
    EXPECT_EQ(bridge("'register', 42"), "true");
    // The override comes in a later main-queue task; the flag is already written.
    EXPECT_FALSE(PushMessaging::shared().hasForegroundPresentationOverride());
    EXPECT_EQ(bridge("'hasAuthorizationPromptBeenShown', null"), "true");
    RunLoop::main().runUntilIdle();
    // The whole list is compared, so the order counts too: the contact is identified first, then
    // the options are set, then notifications are enabled, and the override follows at the end.
    EXPECT_EQ(
        PushMessaging::shared().calls(),
        (std::vector<std::string>{"identifyContact 42", "setNotificationOptions alert,badge,sound",
                                  "setUserNotificationsEnabled true", "setForegroundPresentationOverride"}));
    NSUserDefaults::reloadAll();  // as a restart would
    EXPECT_EQ(bridge("'hasAuthorizationPromptBeenShown', null"), "true");

    // While the new app's host is down the SDK shows nothing itself; once booted it decides.
    const UNNotification notification{requestWithUserInfo("{}")};
    EXPECT_EQ(PushMessaging::shared().foregroundPresentationOptions(notification),
              UNNotificationPresentationOptionNone);
    // The override looks at the booted flag whenever it is asked, so the same notification gets a
    // different answer without registering again.
    ReactNativeManager::shared().setBooted(true);
    EXPECT_EQ(PushMessaging::shared().foregroundPresentationOptions(notification), std::nullopt);
}

TEST_F(PushNotificationManagerTest, RegisteringOnStartupLeavesThePermissionFlagAlone) {
    EXPECT_EQ(bridge("'registerOnStartup', 'u7'"), "true");
    RunLoop::main().runUntilIdle();
    // Unlike "register", this action does not set the notification options, and the prompt flag
    // stays false.
    EXPECT_EQ(PushMessaging::shared().calls(),
              (std::vector<std::string>{"identifyContact u7", "setUserNotificationsEnabled true",
                                        "setForegroundPresentationOverride"}));
    EXPECT_EQ(bridge("'hasAuthorizationPromptBeenShown', null"), "false");
}

TEST_F(PushNotificationManagerTest, LogoutDropsTheNamedUserOnceTheSDKIsReady) {
    // The user is named directly on the SDK, so that there is one to drop without going through a
    // registration.
    PushMessaging::shared().identifyContact("u1");
    PushMessaging::shared().setReady(false);
    EXPECT_EQ(bridge("'logout', null"), "true");
    RunLoop::main().runUntilIdle();
    // Draining the loop is not enough here: the reset waits for the SDK to become ready, although
    // the command has already answered true.
    EXPECT_EQ(PushMessaging::shared().namedUserID(), "u1");
    PushMessaging::shared().setReady(true);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(PushMessaging::shared().namedUserID(), std::nullopt);
}

TEST_F(PushNotificationManagerTest, DeregisterOpensTheSettingsAndCallsBackAtOnce) {
    EXPECT_EQ(bridge("'deregister', record('deregistered')"), "true");
    // No loop turn has passed, so the callback ran inside the command, without arguments.
    EXPECT_EQ(calls(), R"([["deregistered"]])");
    EXPECT_EQ(UIApplication::sharedApplication().openedURLs().back(), UIApplicationOpenSettingsURLString);
    RunLoop::main().runUntilIdle();
    // The SDK is left untouched even after the queued work has run; turning notifications off is
    // left to the user in the settings.
    EXPECT_EQ(PushMessaging::shared().calls(), std::vector<std::string>{});
}

TEST_F(PushNotificationManagerTest, TheTaskHiddenFlagFollowsScriptTruthinessAndSurvivesARestart) {
    EXPECT_EQ(bridge("'getEnablePushNotificationsTaskIsHidden', null"), "false");
    // The expected answers alternate, starting from the false checked above, so a write that had
    // no effect would be noticed. The first element is spelled as a pair to give the list its
    // element type, which the bare braces cannot do.
    for (auto [value, expected] :
         {std::pair{"1", "true"}, {"0", "false"}, {"'yes'", "true"}, {"''", "false"}}) {
        EXPECT_EQ(bridge(std::string("'setEnablePushNotificationsTaskIsHidden', ") + value), "true");
        // Reloading before the read makes the answer come from what was stored and not from a
        // value kept in memory.
        NSUserDefaults::reloadAll();
        EXPECT_EQ(bridge("'getEnablePushNotificationsTaskIsHidden', null"), expected) << value;
    }
}

TEST_F(PushNotificationManagerTest, NotificationsAreEnabledOnlyWhenAuthorized) {
    struct Case {
        UNAuthorizationStatus status;
        const char* expected;
    } cases[] = {
        {UNAuthorizationStatus::NotDetermined, "false"}, {UNAuthorizationStatus::Denied, "false"},
        {UNAuthorizationStatus::Authorized, "true"},     {UNAuthorizationStatus::Provisional, "false"},
        {UNAuthorizationStatus::Ephemeral, "false"},
    };
    for (const Case& c : cases) {
        UNUserNotificationCenter::currentNotificationCenter().setAuthorizationStatus(c.status);
        // The answer is the command's own return value, with no draining of the loop in between.
        // The status is cast to int because a scoped enum has no stream output of its own.
        EXPECT_EQ(bridge("'pushNotificationsAreEnabled', null"), c.expected) << static_cast<int>(c.status);
    }
}

TEST_F(PushNotificationManagerTest, TheChannelIdentifierIsEmptyUntilTheSDKHasOne) {
    // The type is checked inside the script because evalString hands other types back as text too,
    // as it does with the booleans above.
    EXPECT_EQ(evalString("typeof davoCall('davoPushNotificationManagerBridge', 'getChannelID', null)"),
              "string");
    EXPECT_EQ(bridge("'getChannelID', null"), "");
    // The identifier is asked from the SDK at call time, so one that arrives later is seen by the
    // next call.
    PushMessaging::shared().setChannelID("channel-1");
    EXPECT_EQ(bridge("'getChannelID', null"), "channel-1");
}
