#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/Value.h"

class NSError;
class NSURL;
class NSUserActivity;
class UIApplication;
class UIApplicationShortcutItem;
class UIResponder;
class UIWindow;

// What the app reports after handling a background push.
enum class UIBackgroundFetchResult { NewData, NoData, Failed };

// The application's delegate: launch and the events the system sends the application. Each
// state change is also posted as its notification (UIApplicationNotifications.h), after the
// delegate has been told.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    virtual bool applicationDidFinishLaunchingWithOptions(UIApplication& application,
                                                          const Value& launchOptions) {
        return true;
    }
    virtual void applicationDidBecomeActive(UIApplication& application) {}
    virtual void applicationWillResignActive(UIApplication& application) {}
    virtual void applicationDidEnterBackground(UIApplication& application) {}
    virtual void applicationWillEnterForeground(UIApplication& application) {}
    virtual void applicationWillTerminate(UIApplication& application) {}
    virtual void applicationPerformActionForShortcutItem(
        UIApplication& application, const UIApplicationShortcutItem& shortcutItem,
        std::function<void(bool succeeded)> completionHandler) {}
    virtual void applicationDidChangeStatusBarFrame(UIApplication& application,
                                                    const CGRect& oldStatusBarFrame) {}

    // A URL opened in the app; answers whether the app took it.
    virtual bool applicationOpenURL(UIApplication& application, const std::shared_ptr<NSURL>& url,
                                    const Value& options) {
        return false;
    }
    // A universal link or another continued activity; answers whether the app took it.
    using RestorationHandler = std::function<void(const std::vector<std::shared_ptr<UIResponder>>&)>;
    virtual bool applicationContinueUserActivity(UIApplication& application,
                                                 const std::shared_ptr<NSUserActivity>& userActivity,
                                                 RestorationHandler restorationHandler) {
        return false;
    }

    // Remote notifications: registration and background pushes.
    virtual void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        UIApplication& application, const std::vector<std::uint8_t>& deviceToken) {}
    virtual void applicationDidFailToRegisterForRemoteNotificationsWithError(UIApplication& application,
                                                                             const NSError& error) {}
    virtual void applicationDidReceiveRemoteNotification(
        UIApplication& application, const Value& userInfo,
        std::function<void(UIBackgroundFetchResult result)> completionHandler) {
        if (completionHandler) completionHandler(UIBackgroundFetchResult::NoData);
    }

    virtual std::shared_ptr<UIWindow> window() const { return nullptr; }
};
