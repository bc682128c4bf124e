/*
 * Drives the app from outside through AppDriver, as the system would, and checks which native
 * manager or script function ends up with each event. A test usually launches the app, installs
 * script functions that log their calls, sends an event such as a URL, shortcut, push or
 * activation, moves the run loop's clock on, and compares the result. The app's main script is
 * read at launch, so a test that needs another script, or a shared-file hand-off waiting at
 * launch, must write it before launchApp(). Callbacks set on shared managers are cleared at the
 * end of the tests that set them there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/account/AppleIdentityManager.h"
#include "app/events/DeepLinkManager.h"
#include "app/events/PushNotificationManager.h"
#include "app/runtime/DAVO.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/oauth/OAuthSignIn.h"
#include "platform/safari/SFSafariViewController.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"
#include "tests/shell/ShellAppFixture.h"

namespace fs = std::filesystem;

namespace {
// One identifier serves as the Info value, the container's name and the defaults suite. The three
// must agree for a hand-off written by a test to be found by the app.
constexpr const char* kAppGroup = "group.test.tallyvane";

// The scripts record what native code hands them in `calls`.
constexpr const char* kRecordingMain = R"(
var calls = [];
var record = function (name) { return function () { calls.push(name + ':' + Array.prototype.slice.call(arguments).join('|')); }; };
var main = function () { davoCall('davoSetQuickActionsCallback', record('quick')); };
)";
}  // namespace

// Each test starts with the recording script in place but the app not yet launched, which leaves
// room to replace the script or prepare files first.
class AppEntryPointsTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        // The base SetUp comes first, then the script is written. A later writeResource to the
        // same path, before launchApp(), replaces it for a single test.
        writeResource("app/main.js", kRecordingMain);
    }
    // Joins the recorded calls in order, for example "apple:||| / chat:", and gives an empty
    // string when there were none. It needs the recording script, as the share tests' own scripts
    // define `shared` and not `calls`.
    std::string calls() { return evalString("calls.join(' / ')"); }
    // Launches the app of the test group, whose scripts keep each list of shared files handed to
    // them in `shared`, with one file in the group's shared folder; answers the folder.
    std::string launchWithASharedFile() {
        NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", kAppGroup);
        // The group has to be registered before its container is asked for, because the next line
        // dereferences the answer without a check.
        AppContainer::setApplicationGroupIdentifiers({kAppGroup});
        std::string folder = *AppContainer::containerForApplicationGroup(kAppGroup) + "/sharedFiles";
        FileSystem::createDirectories(folder);
        FileSystem::writeAtomically(folder + "/a.pdf", "a");
        writeResource("app/main.js", R"(
var shared = [];
var main = function () { davoCall('davoSetOpenCustomURLCallback', function (json) { shared.push(json); }); };
)");
        // No "ShareFile" key has been written at this point, so the launch hands nothing over and
        // `shared` starts out empty. Callers set the key themselves and then reactivate the app.
        launchApp();
        return folder;
    }
};

TEST_F(AppEntryPointsTest, QuickActionsCallTheScriptsWithTheSuffixAndReportWhetherHandled) {
    launchApp();
    struct Case {
        const char* type;
        const char* expectedCall;
        bool handled;
    } cases[] = {
        {"com.tallyvane.app.StopGPS", "quick:StopGPS", true},
        {"x.StartGPS", "quick:StartGPS", true},
        {"Capturely", "quick:Capturely", true},
        {"com.tallyvane.app.ManuallyCreate", "quick:ManuallyCreate", true},
        {"StopGPS.Capturely", "quick:Capturely", true},  // only the end counts
        {"com.tallyvane.app.Unknown", "", false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the unknown shortcut's expected empty string really means
        // that no call was made.
        eval("calls = [];");
        // Starts empty so that a completion handler that never ran differs from one that reported
        // false.
        std::optional<bool> reported;
        AppDriver::performShortcutItem(UIApplicationShortcutItem(c.type, "title"),
                                       [&reported](bool handled) { reported = handled; });
        EXPECT_EQ(calls(), c.expectedCall) << c.type;
        EXPECT_EQ(reported, c.handled) << c.type;
    }
    EXPECT_EQ(countLogged("[alrt] Shortcut path not found for com.tallyvane.app.Unknown"), 1);
}

TEST_F(AppEntryPointsTest, AURLWhileTheInAppBrowserShowsClosesItAndEndsTheVisit) {
    launchApp();
    // The function is first stored in a script variable, then fetched by evaluating its name,
    // which gives native code a value it can hold as the callback.
    eval("var browserDone = record('browser');");
    DAVO::instance().setSafariViewControllerCompletionCallback(eval("browserDone"));
    auto browser =
        std::make_shared<SFSafariViewController>(NSURL::URLWithString("https://appleid.test/auth"));
    root()->presentViewController(browser, false, nullptr);
    // Lets the presentation finish before the browser is registered with DAVO, so the URL meets a
    // browser that is already on screen.
    RunLoop::main().runUntilIdle();
    DAVO::instance().setSafariViewController(browser);
    auto closed = observe("SafariViewControllerClosed");

    auto url = NSURL::URLWithString("newtallyvane://redirect?status=done");
    EXPECT_TRUE(AppDriver::openURL(url));
    EXPECT_TRUE(closed->empty());  // only once the browser is gone
    // The dismissal finishes on the run loop. Until the clock moves, the URL has been accepted but
    // the closed notification has not been posted.
    RunLoop::main().advance(1);
    EXPECT_EQ(closed->size(), 1u);
    EXPECT_EQ(calls(), "browser:newtallyvane://redirect?status=done");
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    EXPECT_EQ(DAVO::instance().safariViewController(), nullptr);
    // The Apple sign-in manager was asked first and declined, as this test sets no redirect
    // function. That is why the browser's callback got the URL.
    EXPECT_TRUE(logged("AppleIdentityManager cannot handle url"));
}

TEST_F(AppEntryPointsTest, TheAppleSignInRedirectTakesTheURLBeforeTheBrowserCallback) {
    launchApp();
    // Both recorders write to the same `calls` list, so the single expected entry below also
    // proves that the browser's function was not called.
    eval("var browserDone = record('browser'); var apple = record('apple');");
    DAVO::instance().setSafariViewControllerCompletionCallback(eval("browserDone"));
    AppleIdentityManager::setRedirectCallback(eval("apple"));
    auto browser =
        std::make_shared<SFSafariViewController>(NSURL::URLWithString("https://appleid.test/auth"));
    root()->presentViewController(browser, false, nullptr);
    RunLoop::main().runUntilIdle();
    DAVO::instance().setSafariViewController(browser);

    // {"id_token":"t1","user":"u"} as the first query value.
    EXPECT_TRUE(AppDriver::openURL(NSURL::URLWithString(
        "newtallyvane://apple?result=%7B%22id_token%22%3A%22t1%22%2C%22user%22%3A%22u%22%7D&x=1")));
    RunLoop::main().advance(1);
    // The recorder joins its arguments with bars, so three bars mean four arguments: the token
    // "t1", an empty one, the user "u" and another empty one. Null and undefined also join as
    // empty text. The trailing x=1 is not part of the result.
    EXPECT_EQ(calls(), "apple:t1||u|");
    // The function was set through a static call, not on an object that ends with this test, so it
    // is cleared to keep it from taking URLs that come later.
    AppleIdentityManager::setRedirectCallback(ScriptValue());
}

TEST_F(AppEntryPointsTest, WithoutABrowserTheGoogleSignInPackageAnswers) {
    launchApp();
    // The sign-in package recognises its redirect by scheme, so this must equal the part of the
    // first URL before the colon. The "othertool" URL matches neither this nor the app's own
    // scheme and is refused.
    OAuthSignIn::sharedInstance().setRedirectScheme("com.googleusercontent.apps.test");
    EXPECT_TRUE(AppDriver::openURL(NSURL::URLWithString("com.googleusercontent.apps.test:/oauth?code=1")));
    EXPECT_FALSE(AppDriver::openURL(NSURL::URLWithString("othertool://share")));
    // The share extension's wake-up URL only brings the app forward; it is taken.
    EXPECT_TRUE(AppDriver::openURL(NSURL::URLWithString("newtallyvane://share")));
    OAuthSignIn::sharedInstance().setRedirectScheme("");
}

TEST_F(AppEntryPointsTest, TheShareHandOffReachesTheScriptFunctionOnceHalfASecondAfterActivation) {
    NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", kAppGroup);
    AppContainer::setApplicationGroupIdentifiers({kAppGroup});
    std::string folder = *AppContainer::containerForApplicationGroup(kAppGroup) + "/sharedFiles";
    FileSystem::createDirectories(folder);
    FileSystem::writeAtomically(folder + "/a.pdf", "a");
    FileSystem::writeAtomically(folder + "/b.jpg", "b");
    // The hand-off is a single key holding the folder's path, not the file names. The app lists
    // the folder itself, so the files must be there before the launch.
    NSUserDefaults::suite(kAppGroup)->setObject("ShareFile", folder);
    // The scripts give their function through the command; the command with only its name keeps it.
    writeResource("app/main.js", R"(
var shared = [];
var answer;
var main = function () {
    answer = typeof davoCall('davoSetOpenCustomURLCallback', function (json) { shared.push(json); });
    davoCall('davoSetOpenCustomURLCallback');
};
)");
    launchApp();  // becoming active picks up the hand-off

    EXPECT_EQ(evalString("answer"), "undefined");
    // The launch has already consumed the hand-off: the flag is down again and the key is gone,
    // although the script function has not been called yet.
    EXPECT_FALSE(delegate()->isLaunchedFromShareExtension());
    EXPECT_FALSE(NSUserDefaults::suite(kAppGroup)->objectForKey("ShareFile").has_value());
    EXPECT_TRUE(systemLogged("handleShareExtension shared 2 files"));
    // The two steps bracket the delay: nothing at 0.49 seconds, one call at 0.49 + 0.01 = 0.5. The
    // clock is virtual, so the test does not really wait.
    RunLoop::main().advance(0.49);
    EXPECT_EQ(evalString("shared.length"), "0");
    RunLoop::main().advance(0.01);
    ASSERT_EQ(evalString("shared.length"), "1");
    // The function gets one JSON string holding an array of full paths, so both files arrive in a
    // single call.
    auto paths = Value::parseJSON(evalString("shared[0]"));
    ASSERT_TRUE(paths && paths->isArray());
    std::vector<std::string> names;
    for (const auto& path : paths->asArray()) names.push_back(path.asString());
    // Sorted so that the comparison does not depend on the order in which the folder's files were
    // listed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{folder + "/a.pdf", folder + "/b.jpg"}));

    // Taken once: the next activation finds nothing.
    AppDriver::enterBackground();
    AppDriver::enterForeground();
    // A full second is well past the half-second delay, so a second hand-off would have shown up
    // by now.
    RunLoop::main().advance(1);
    EXPECT_EQ(evalString("shared.length"), "1");
}

TEST_F(AppEntryPointsTest, AShareHandOffWithoutFilesOnlyWritesTheSystemLog) {
    NSBundle::mainBundle().setInfoValue("APP_GROUP_ID", kAppGroup);
    AppContainer::setApplicationGroupIdentifiers({kAppGroup});
    std::string folder = *AppContainer::containerForApplicationGroup(kAppGroup) + "/sharedFiles";
    // The folder exists but stays empty, so this covers a valid hand-off with nothing in it, as
    // opposed to a wrong path.
    FileSystem::createDirectories(folder);
    NSUserDefaults::suite(kAppGroup)->setObject("ShareFile", folder);
    launchApp();
    EXPECT_TRUE(systemLogged("handleShareExtension Failed to find files in 'sharedFilesFolderPath'"));
    // The key is removed even though nothing was delivered, so the same empty hand-off is not
    // tried again at the next activation.
    EXPECT_FALSE(NSUserDefaults::suite(kAppGroup)->objectForKey("ShareFile").has_value());
}

TEST_F(AppEntryPointsTest, AShareHandOffNamingAnotherFolderIsIgnored) {
    std::string folder = launchWithASharedFile();
    // The names cover an absolute path elsewhere, relative paths, the folder's parent, and a
    // sibling path. That last one climbs from sharedFiles past the container and enters a name
    // that merely begins with the group's identifier, which a plain prefix comparison could
    // mistake for the group.
    for (const std::string& named :
         {std::string("/etc"), std::string("../.."), folder + "/..",
          folder + "/../../" + kAppGroup + "x/sharedFiles", std::string("sharedFiles")}) {
        SCOPED_TRACE(named);
        SystemLog::clear();
        // Written anew in each round, because a refused hand-off also clears the key, as checked
        // below.
        NSUserDefaults::suite(kAppGroup)->setObject("ShareFile", named);
        AppDriver::enterBackground();
        AppDriver::enterForeground();
        RunLoop::main().advance(1);
        EXPECT_TRUE(systemLogged(
            "handleShareExtension Ignoring a 'folder' that is not the app group's shared folder"));
        EXPECT_FALSE(systemLogged("handleShareExtension shared"));
        EXPECT_FALSE(NSUserDefaults::suite(kAppGroup)->objectForKey("ShareFile").has_value());
        EXPECT_EQ(evalString("shared.length"), "0");
    }
    // The group's own folder, however written, is taken.
    NSUserDefaults::suite(kAppGroup)->setObject("ShareFile", folder + "/");
    AppDriver::enterBackground();
    AppDriver::enterForeground();
    RunLoop::main().advance(1);
    EXPECT_EQ(evalString("shared.length"), "1");

    // A link in the folder's place is not the group's folder, whatever it is named.
    replaceWithLinkOutside(folder);
    // The loop's last round logged the very line expected below. Without this clear, the check
    // would pass on that old line.
    SystemLog::clear();
    NSUserDefaults::suite(kAppGroup)->setObject("ShareFile", folder);
    AppDriver::enterBackground();
    AppDriver::enterForeground();
    RunLoop::main().advance(1);
    EXPECT_TRUE(
        systemLogged("handleShareExtension Ignoring a 'folder' that is not the app group's shared folder"));
    // Still 1, the count left by the accepted folder, so the link added no call.
    EXPECT_EQ(evalString("shared.length"), "1");
}

TEST_F(AppEntryPointsTest, TheShareKeyIsNotReadOrClearedThroughALinkInTheGroupsContainer) {
    std::string folder = launchWithASharedFile();
    // The path of the file behind the group's defaults suite. It is built by hand so that links
    // can be put in its place and the log lines naming it can be matched.
    std::string defaults = *AppContainer::containerForApplicationGroup(kAppGroup) + "/Library/Preferences/" +
                           kAppGroup + ".json";
    const std::string key = Value(Value::Dictionary{{"ShareFile", Value(folder)}}).toJSON(true);
    // `shared` is never emptied between rounds, so the expected length is a running total that
    // grows only in the round where the key can be read.
    int handedOver = 0;
    for (DefaultsLink level : defaultsLinks()) {
        SCOPED_TRACE(nameOf(level));
        // Each round changes the files on disk, so it starts from reloaded defaults and not from
        // values the previous round left in memory.
        NSUserDefaults::reloadAll();
        SystemLog::clear();
        // Past a link the key lies outside; a link at the temporary file's name leaves the key,
        // recorded in the container itself, to be read, but not cleared through the link.
        bool temporary = level == DefaultsLink::TemporaryFile;
        if (temporary) {
            // The parent folder is needed before the file can be written, since the previous
            // round's cleanup removes the whole Library folder.
            FileSystem::createDirectories(fs::path(defaults).parent_path());
            ASSERT_TRUE(FileSystem::writeAtomically(defaults, key));
        }
        std::string outside = linkDefaultsOutside(defaults, level, key);
        AppDriver::enterBackground();
        AppDriver::enterForeground();
        RunLoop::main().advance(1);

        if (temporary) {
            ++handedOver;
            // Reading succeeded, so the files are handed over, but saving the defaults without the
            // key fails and is logged.
            EXPECT_TRUE(systemLogged("NSUserDefaults: couldn't write " + defaults));
        } else {
            EXPECT_TRUE(systemLogged("NSUserDefaults: couldn't read " + defaults));
            EXPECT_FALSE(delegate()->isLaunchedFromShareExtension());
        }
        EXPECT_EQ(evalString("shared.length"), std::to_string(handedOver));
        // The file at the far end of the link must still hold the same JSON. A clear written
        // through the link would have changed it.
        EXPECT_EQ(FileSystem::readFile(outside), key);
        // Two parents up from the JSON file is the container's Library folder. remove_all does not
        // follow symbolic links, so a link there or below is removed itself and its target stays.
        // The sharedFiles folder beside Library is kept for the next round.
        fs::remove_all(fs::path(defaults).parent_path().parent_path());
    }
}

TEST_F(AppEntryPointsTest, StatusBarChangesArePostedOnce) {
    launchApp();
    auto posts = observe("DAVONotificationStatusBarFrameHasChanged");
    AppDriver::changeStatusBarFrame(CGRect(0, 0, 390, 20));
    ASSERT_EQ(posts->size(), 1u);
    // The sender is compared by address, so the notification must carry the app's own delegate
    // object.
    EXPECT_EQ(posts->front().object.get(), static_cast<void*>(delegate().get()));
}

TEST_F(AppEntryPointsTest, UniversalLinksGoToTheRouterForSignedInUsersOnly) {
    launchApp();
    // The function reads `signedIn` each time it is called, so changing the variable later signs
    // the user in without setting the callback again.
    eval(
        "var chat = record('chat'); var signedIn = false; var isSignedIn = function () { return signedIn; "
        "};");
    DeepLinkManager::setCallback(DeepLinkManager::Slot::chatUniversalLinkCallback, eval("chat"));
    DeepLinkManager::setCallback(DeepLinkManager::Slot::isUserSignedInCallback, eval("isSignedIn"));
    auto activity = std::make_shared<NSUserActivity>(NSUserActivityTypeBrowsingWeb);
    activity->setWebpageURL(NSURL::URLWithString("https://www.tallyvane.test/r/42/chat"));

    EXPECT_FALSE(AppDriver::continueUserActivity(activity));
    eval("signedIn = true;");
    EXPECT_TRUE(AppDriver::continueUserActivity(activity));
    // One entry for two attempts: the link refused while signed out never reached the router's
    // chat function.
    EXPECT_EQ(calls(), "chat:");
    // Refused for its activity type alone, as the user is signed in by now.
    EXPECT_FALSE(AppDriver::continueUserActivity(std::make_shared<NSUserActivity>("other")));
    DeepLinkManager::setCallback(DeepLinkManager::Slot::chatUniversalLinkCallback, ScriptValue());
    DeepLinkManager::setCallback(DeepLinkManager::Slot::isUserSignedInCallback, ScriptValue());
}

TEST_F(AppEntryPointsTest, AnAppleRedirectFunctionTakesUniversalLinksUntilTheScriptsSetSomethingElse) {
    launchApp();
    eval("var chat = record('chat'); var isSignedIn = function () { return true; };");
    DeepLinkManager::setCallback(DeepLinkManager::Slot::chatUniversalLinkCallback, eval("chat"));
    DeepLinkManager::setCallback(DeepLinkManager::Slot::isUserSignedInCallback, eval("isSignedIn"));
    auto activity = std::make_shared<NSUserActivity>(NSUserActivityTypeBrowsingWeb);
    activity->setWebpageURL(NSURL::URLWithString("https://www.tallyvane.test/r/42/chat"));

    // Set from the script side this time, through the bridge command, which answers true to both
    // setting and removing the function.
    EXPECT_EQ(
        evalString("davoCall('davoAppleIdentityManagerBridge', 'setRedirectCallback', record('apple'))"),
        "true");
    EXPECT_TRUE(AppDriver::continueUserActivity(activity));
    // Three bars again mean four arguments, all empty here, because this link carries no sign-in
    // result. The redirect function still takes it ahead of the router.
    EXPECT_EQ(calls(), "apple:|||");
    // Zero is not a function, so passing it removes the redirect function, and the same activity
    // then reaches the chat function.
    EXPECT_EQ(evalString("davoCall('davoAppleIdentityManagerBridge', 'setRedirectCallback', 0)"), "true");
    EXPECT_TRUE(AppDriver::continueUserActivity(activity));
    EXPECT_EQ(calls(), "apple:||| / chat:");
    EXPECT_TRUE(logged("AppleIdentityManager cannot handle url"));
    DeepLinkManager::setCallback(DeepLinkManager::Slot::chatUniversalLinkCallback, ScriptValue());
    DeepLinkManager::setCallback(DeepLinkManager::Slot::isUserSignedInCallback, ScriptValue());
}

TEST_F(AppEntryPointsTest, PushEntryPointsReachThePushNotificationManager) {
    launchApp();
    eval("var received = record('push');");
    PushNotificationManager::sharedManager().setOnNotificationReceived(eval("received"));

    AppDriver::registerForRemoteNotifications({0xab, 0xcd});
    EXPECT_EQ(PushNotificationManager::sharedManager().deviceToken(),
              (std::vector<std::uint8_t>{0xab, 0xcd}));
    AppDriver::failToRegisterForRemoteNotifications(NSError("NSCocoaErrorDomain", 3010, "simulator"));
    // The error handed in becomes a plain log line about the simulator.
    EXPECT_TRUE(logged("[hmmm] Push notifications are not supported in the iOS Simulator."));

    std::optional<UIBackgroundFetchResult> result;
    AppDriver::receiveRemoteNotification(Value::Dictionary{{"aps", Value::Dictionary{}}},
                                         [&result](UIBackgroundFetchResult r) { result = r; });
    EXPECT_EQ(result, UIBackgroundFetchResult::NewData);  // not a push of the web service: done at once

    // Emptied so that the first push's result cannot pass for an answer to the second.
    result.reset();
    AppDriver::receiveRemoteNotification(
        Value::Dictionary{{"aps", Value::Dictionary{{"alert", "Report approved"}}},
                          {"payload", Value::Dictionary{{"id", 7}}}},
        [&result](UIBackgroundFetchResult r) { result = r; });
    EXPECT_FALSE(result.has_value());  // waits for the new app's processing
    EXPECT_TRUE(PushNotificationManager::sharedManager().isProcessingBackgroundPush());
    // The alert text becomes "message" and the payload is passed on unchanged, while the title is
    // not in the push and is supplied by the app. The single entry also shows that the first push,
    // which had no alert or payload, was not given to the script.
    EXPECT_EQ(calls(), R"(push:{"title":"Tallyvane","message":"Report approved","payload":{"id":7}})");
    // Ends the processing begun by the push, which releases the completion handler held until now.
    PushNotificationManager::sharedManager().finishBackgroundProcessing();
    EXPECT_EQ(result, UIBackgroundFetchResult::NewData);
    PushNotificationManager::sharedManager().setOnNotificationReceived(ScriptValue());
}

TEST_F(AppEntryPointsTest, AfterLaunchTheSharedPushManagerIsTheNotificationCentresDelegate) {
    launchApp();
    auto delegate = UNUserNotificationCenter::currentNotificationCenter().delegate();
    // Comparing addresses proves it is the shared manager itself and not another object of the
    // same class. A missing delegate, or one of another type, casts to null and fails the check.
    EXPECT_EQ(dynamic_cast<PushNotificationManager*>(delegate.get()),
              &PushNotificationManager::sharedManager());
}
