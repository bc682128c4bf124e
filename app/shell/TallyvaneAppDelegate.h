#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/pagecore/RootViewControllerOwner.h"
#include "platform/foundation/NSNotification.h"
#include "platform/jshost/RCTAppDelegate.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"

class BootSplashAwareUIWindow;
class TallyvaneRootViewController;
class UITapGestureRecognizer;

// The application delegate: builds the launch state of the process in a fixed order and is then
// the one door through which the system's events reach the classic application (quick actions,
// links and URLs, pushes, status-bar changes, becoming active with the share hand-off, and
// touches anywhere in the window). It does no business work itself. Main thread only.
class TallyvaneAppDelegate : public RCTAppDelegate,
                             public UIGestureRecognizerDelegate,
                             public RootViewControllerOwner {
public:
    // Launch, in this order: the host's own launch handling and its dependency provider, logging, the root
    // view controller, the window, the boot splash, window tap interception, appearance defaults, the
    // notification observer, analytics, the HTML renderer's fonts, keychain accessibility, the script
    // runtime, background tasks.
    bool applicationDidFinishLaunchingWithOptions(UIApplication& application,
                                                  const Value& launchOptions) override;
    // The new app's script bundle: the main bundle's "main.jsbundle", when it exists.
    std::optional<std::string> getBundleURL() const;
    // The host's questions: its own window is not made at launch; both bundle queries answer
    // getBundleURL.
    bool loadReactNativeWindow(const Value& launchOptions) const override { return false; }
    std::optional<std::string> bundleURL() const override;
    std::optional<std::string> sourceURLForBridge() const override;

    // The completion hears whether the action was handled.
    void applicationPerformActionForShortcutItem(
        UIApplication& application, const UIApplicationShortcutItem& shortcutItem,
        std::function<void(bool succeeded)> completionHandler) override;
    bool applicationContinueUserActivity(UIApplication& application,
                                         const std::shared_ptr<NSUserActivity>& userActivity,
                                         RestorationHandler restorationHandler) override;
    // While the in-app browser shows, any URL closes it and answers YES at once. Otherwise the
    // sign-in package answers, and a URL of the app's own scheme (the share extension's
    // wake-up) is taken: it only brings the app forward.
    bool applicationOpenURL(UIApplication& application, const std::shared_ptr<NSURL>& url,
                            const Value& options) override;
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        UIApplication& application, const std::vector<std::uint8_t>& deviceToken) override;
    void applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication& application,
                                                                     const NSError& error) override;
    void applicationDidReceiveRemoteNotification(
        UIApplication& application, const Value& userInfo,
        std::function<void(UIBackgroundFetchResult result)> completionHandler) override;
    void applicationDidChangeStatusBarFrame(UIApplication& application,
                                            const CGRect& oldStatusBarFrame) override;
    void applicationDidBecomeActive(UIApplication& application) override;

    // Window tap interception: posts "NotificationUserTappedWindow" for the touch and never
    // claims it, so every view still receives it.
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer,
                                             const std::shared_ptr<UITouch>& touch) override;
    void onNotificationEnableUserTappedWindowInterception(const NSNotification& notification);

    // The app group shared with the share extension and the app's URL scheme: the bundle's
    // "APP_GROUP_ID" and "APP_URL_SCHEME", else the build's settings, the same as the extension's.
    static std::string appGroupIdentifier();
    static std::string appURLScheme();
    // A share hand-off is waiting in the app group's user defaults.
    bool isLaunchedFromShareExtension() const;
    void handleShareExtension();

    std::shared_ptr<UIWindow> window() const override;
    std::shared_ptr<TallyvaneRootViewController> rootViewController() const override {
        return rootViewController_;
    }
    std::shared_ptr<UITapGestureRecognizer> windowTapRecognizer() const { return windowTapRecognizer_; }

private:
    void initRootViewController();
    void initWindow();
    void setupWindowTapGestureRecognizer();
    void setUpAppearanceDefaults();
    void subscribeToEvents();

    std::shared_ptr<BootSplashAwareUIWindow> window_;
    std::shared_ptr<TallyvaneRootViewController> rootViewController_;
    std::shared_ptr<UITapGestureRecognizer> windowTapRecognizer_;
};
