#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UITraitCollection.h"

class NSError;
class NSURL;
class NSUserActivity;
class UIApplicationShortcutItem;

// Duration of the size change when the device turns.
inline constexpr double UIDeviceRotationDuration = 0.3;

// What the system tells the app from outside, as a device does: its state changes, the status
// bar, quick actions, URLs and activities handed over, remote notifications, and the device's
// environment (the width size class, turning). Main thread only.
class DeviceEventDriver {
public:
    // State changes: the delegate is told, then the notification is posted.
    static void becomeActive();
    static void resignActive();
    // Resigns active first.
    static void enterBackground();
    // Becomes active afterwards.
    static void enterForeground();
    static void terminate();
    // Moves the status bar; the delegate hears of it with the old frame, then
    // UIApplicationDidChangeStatusBarFrameNotification is posted.
    static void changeStatusBarFrame(const CGRect& frame);
    static void performShortcutItem(const UIApplicationShortcutItem& item,
                                    std::function<void(bool succeeded)> completion = nullptr);
    // A URL opened in the app (another app or the browser hands it over); the delegate's answer.
    static bool openURL(const std::shared_ptr<NSURL>& url, const Value& options = Value());
    // A universal link: a web-browsing activity with that URL; the delegate's answer.
    static bool continueUserActivity(const std::shared_ptr<NSUserActivity>& activity);
    // Remote notifications: the registration's outcome and a background push with its
    // completion (a no-op completion when none is given).
    static void registerForRemoteNotifications(const std::vector<std::uint8_t>& deviceToken);
    static void failToRegisterForRemoteNotifications(const NSError& error);
    static void receiveRemoteNotification(const Value& userInfo,
                                          std::function<void(UIBackgroundFetchResult)> completion = nullptr);

    // The width size class; every controller on screen hears traitCollectionDidChange.
    static void setHorizontalSizeClass(UIUserInterfaceSizeClass sizeClass);

    // The device turns: controllers on screen hear viewWillTransitionToSize first, then the
    // screen and its windows take the new size in an animation of `UIDeviceRotationDuration`.
    // Nothing when the new orientation keeps the screen's shape. Every new orientation (face up
    // and face down too) is posted as UIDeviceOrientationDidChangeNotification first.
    static void rotate(UIDeviceOrientation orientation);
};
