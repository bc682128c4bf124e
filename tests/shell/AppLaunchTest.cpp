/*
 * Runs the app's startup through the shell fixture and checks which delegate class name the
 * program entry picks, what is ready when main.js runs, and how window taps are reported. A probe
 * command called by the script copies the launch state into a file-level snapshot, and the test
 * reads it once launchApp() returns. That separates what was ready before the scripts from what
 * was added later.
 */
#include <gtest/gtest.h>

#include "app/hybrid/BootSplashAwareUIWindow.h"
#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/ServiceLocator.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/TallyvaneMain.h"
#include "app/uikit/SnackbarQueue.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/analytics/AnalyticsApp.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/security/Keychain.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITouch.h"
#include "tests/shell/ShellAppFixture.h"

namespace {
// What the launch had set up by the time the scripts ran.
struct LaunchSnapshot {
    bool taken = false;
    bool rootInKeyWindow = false;
    bool analyticsConfigured = false;
    bool rendererFontsSet = false;
    // Starts at a value other than the expected AfterFirstUnlock, so an unfilled snapshot cannot
    // pass that check.
    KeychainAccessibility keychainAccessibility = KeychainAccessibility::WhenUnlocked;
    std::size_t backgroundTaskHandlers = 0;
};
// Shared at file level because the script reaches the probe by class name, leaving the test no
// instance to query.
LaunchSnapshot snapshot;

// Called from the test's main.js while DAVO loads.
class davoTestLaunchProbe : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        auto window = UIApplication::sharedApplication().keyWindow();
        snapshot.taken = true;
        // False both when there is no key window and when its root controller is of another type.
        snapshot.rootInKeyWindow =
            window && std::dynamic_pointer_cast<TallyvaneRootViewController>(window->rootViewController());
        snapshot.analyticsConfigured = AnalyticsApp::isConfigured();
        snapshot.rendererFontsSet =
            HTMLRendererFonts::overrideFontName("TallyvaneNeue", true, false).has_value();
        snapshot.keychainAccessibility = Keychain::defaultAccessibility();
        snapshot.backgroundTaskHandlers = BGTaskScheduler::sharedScheduler().registeredIdentifiers().size();
        return VAVIVE::jsTrue();
    }
};
// The registered name must match the string passed to davoCall in the test's main.js.
TALLYVANE_REGISTER_CLASS(davoTestLaunchProbe);

// Left unregistered here, so the other tests still see the normal delegate choice.
class TestingAppDelegate : public UIResponder, public UIApplicationDelegate {};
}  // namespace

class AppLaunchTest : public ShellAppFixture {};

TEST_F(AppLaunchTest, ProgramEntryRegistersTheSnackbarQueueAndChoosesTheAppDelegate) {
    EXPECT_EQ(TallyvaneMain::prepare(), "TallyvaneAppDelegate");
    auto queue = serviceLocator->resolve<SnackbarQueue>();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->maxConcurrentOperationCount(), 1);
    // Resolving twice must give the same pointer, so callers share one queue.
    EXPECT_EQ(serviceLocator->resolve<SnackbarQueue>(), queue);
    try {
        serviceLocator->resolve<SnackbarQueue>("other");
        ADD_FAILURE() << "resolved an unregistered service";
    } catch (const ServiceLocatorError& error) {
        EXPECT_EQ(error.value(), ServiceLocatorError::noServiceRegistered);
        // The key is the name followed by the type: "other" + "SnackbarQueue".
        EXPECT_EQ(error.key(), "otherSnackbarQueue");
    }
}

TEST_F(AppLaunchTest, ATestingAppDelegateClassWinsWhenRegistered) {
    // In a child process: a registration cannot be taken back.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports the comparison through its exit code, 0 for a match and 1 otherwise; the
    // parent's registry stays unchanged.
    EXPECT_EXIT(
        {
            ClassRegistry::shared().registerClass("TestingAppDelegate", [] {
                return std::static_pointer_cast<NSObject>(std::make_shared<TestingAppDelegate>());
            });
            std::exit(TallyvaneMain::prepare() == "TestingAppDelegate" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(AppLaunchTest, LaunchSetsUpEverythingTheScriptsNeedBeforeThemAndBackgroundTasksAfter) {
    // Must be set before launchApp(), since the identifiers are expected to be registered by the
    // time it returns.
    NSBundle::mainBundle().setInfoValue("BGTaskSchedulerPermittedIdentifiers",
                                        Value(Value::Array{"refresh.a", "refresh.b"}));
    writeResource("app/main.js", "var main = function () { davoCall('davoTestLaunchProbe'); };");
    // Clears anything an earlier launch in the same process may have recorded.
    snapshot = {};
    launchApp();

    // Stops here if the probe never ran; otherwise the default handler count of 0 would satisfy
    // its check below.
    ASSERT_TRUE(snapshot.taken);
    EXPECT_TRUE(snapshot.rootInKeyWindow);
    EXPECT_TRUE(snapshot.analyticsConfigured);
    EXPECT_TRUE(snapshot.rendererFontsSet);
    EXPECT_EQ(snapshot.keychainAccessibility, KeychainAccessibility::AfterFirstUnlock);
    EXPECT_EQ(snapshot.backgroundTaskHandlers, 0u);
    // The count goes from 0 while the script ran to 2 after launch, which proves the order.
    EXPECT_EQ(BGTaskScheduler::sharedScheduler().registeredIdentifiers(),
              (std::vector<std::string>{"refresh.a", "refresh.b"}));

    auto window = std::dynamic_pointer_cast<BootSplashAwareUIWindow>(delegate()->window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), window);
    EXPECT_EQ(window->rootViewController(), root());
    EXPECT_EQ(root()->view()->backgroundColor(), UIColorTallyvane::warmer());
    EXPECT_EQ(root()->overrideUserInterfaceStyle(), UIUserInterfaceStyle::Light);
    EXPECT_EQ(HTMLRendererFonts::overrideFontName("TallyvaneNeue", false, false), "TallyvaneNeue-Regular");
    EXPECT_EQ(HTMLRendererFonts::overrideFontName("TallyvaneNeue", true, false), "TallyvaneNeue-Bold");
}

TEST_F(AppLaunchTest, WindowTapInterceptionReportsEveryTouchAndStillDeliversIt) {
    launchApp();
    auto control = std::make_shared<UIControl>(CGRect(20, 200, 120, 44));
    control->setAccessibilityIdentifier("control");
    int taps = 0;
    auto recognizer = std::make_shared<UITapGestureRecognizer>();
    // The handler captures a local by reference, so the control must not be tapped after this test
    // body ends.
    recognizer->addTarget(std::weak_ptr<void>(), [&taps](const auto&) { ++taps; });
    control->addGestureRecognizer(recognizer);
    root()->view()->addSubview(control);
    // Observing starts before the first tap, so an empty list really means nothing was posted.
    auto tapped = observe("NotificationUserTappedWindow");

    ASSERT_TRUE(AppDriver::tap("control"));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(tapped->empty());  // off until the snackbar asks

    NSNotificationCenter::defaultCenter().postNotificationName(
        "NotificationEnableUserTappedWindowInterception", nullptr,
        Value(Value::Dictionary{{"enableInterception", true}}));
    ASSERT_TRUE(AppDriver::tap("control"));
    EXPECT_EQ(taps, 2);
    // Must be an assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(tapped->size(), 1u);
    auto touch = std::static_pointer_cast<UITouch>(tapped->front().object);
    // The reported touch names the control that was hit, not the window that intercepted it.
    EXPECT_EQ(touch->view(), control);

    // A missing key turns interception off again.
    NSNotificationCenter::defaultCenter().postNotificationName(
        "NotificationEnableUserTappedWindowInterception");
    ASSERT_TRUE(AppDriver::tap("control"));
    EXPECT_EQ(taps, 3);
    // The third tap reaches the control, but the list keeps its single entry from the second.
    EXPECT_EQ(tapped->size(), 1u);
}
