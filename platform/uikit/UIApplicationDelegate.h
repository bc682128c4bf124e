#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/Value.h"
#include "platform/uikit/CGGeometry.h"

class UIApplication;
class UIApplicationShortcutItem;
class UIWindow;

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

    virtual std::shared_ptr<UIWindow> window() const { return nullptr; }
};
