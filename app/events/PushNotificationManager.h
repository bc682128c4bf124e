#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/usernotifications/UNUserNotificationCenterDelegate.h"

class NSError;

// The one native object that deals with notifications: what the application delegate hands it
// (the device token, registration failures, background pushes and becoming active), the
// notification centre's deliveries, the scripts' registration, local notifications and two
// flags in the standard user defaults, and the push SDK.
//
// Threads: the scripts and the application delegate call on the main thread; the centre's
// deliveries arrive on its own thread and are carried to the main thread before any script is
// called; `finishBackgroundProcessing` comes on the new app's module queue, so the
// background-push fields are locked.
class PushNotificationManager : public NSObject, public UNUserNotificationCenterDelegate {
public:
    using BackgroundFetchCompletionHandler = std::function<void(UIBackgroundFetchResult result)>;

    static constexpr const char* showedAuthorizationPromptKey =
        "DAVOShowedPushNotificationsAuthorizationPrompt";
    static constexpr const char* enablePushNotificationsTaskIsHiddenKey =
        "DAVOEnablePushNotificationsTaskIsHidden";

    // Made once, on first use from any thread; making it makes it the centre's delegate.
    static PushNotificationManager& sharedManager();
    static PushNotificationManager& shared() { return sharedManager(); }

    void didRegisterForRemoteNotificationsWith(const std::vector<std::uint8_t>& deviceToken);
    void didFailToRegisterForRemoteNotificationsWith(const NSError& error);
    // A background push: a web-service push goes to the scripts and its completion waits for
    // the new app's processing; anything else completes at once.
    void didReceiveRemoteNotificationWithUserInfo(const Value& userInfo,
                                                  BackgroundFetchCompletionHandler completionHandler);
    // Lets the SDK manage the badge and clears it.
    void applicationDidBecomeActive();

    // In front, a web-service push goes to the scripts and is not shown; anything else is shown
    // in the list and as a banner.
    void userNotificationCenterWillPresentNotification(
        UNUserNotificationCenter& center, const UNNotification& notification,
        std::function<void(UNNotificationPresentationOptions options)> completionHandler) override;
    // The scripts get the formatted web-service push, or any other notification's user info.
    void userNotificationCenterDidReceiveNotificationResponse(
        UNUserNotificationCenter& center, const UNNotificationResponse& response,
        std::function<void()> completionHandler) override;

    // Without an identifier (or an empty one) nothing happens; the permission flag is left alone.
    void registerOnStartupWith(const std::optional<std::string>& userID);
    // Ties the device to the user and asks for permission; the permission flag becomes true.
    void registerWith(const std::string& userID);
    // Opens this app's page in the settings, then calls the function at once.
    void deregisterWithCallback(const ScriptValue& callback);
    // Drops the named user once the SDK is ready.
    void logout();
    void setOnNotificationReceivedCallback(const ScriptValue& callback) {
        onNotificationReceived_ = callback;
    }
    void setOnNotificationSelectedCallback(const ScriptValue& callback) {
        onNotificationSelected_ = callback;
    }
    // The SDK's channel identifier; empty when it has none.
    std::string getChannelID() const;
    bool hasAuthorizationPromptBeenShown() const;
    // Blocks until the centre answers; true only when authorized.
    bool pushNotificationsAreEnabled() const;
    void setEnablePushNotificationsTaskIsHidden(bool hidden);
    bool getEnablePushNotificationsTaskIsHidden() const;
    // Shows the scripts' notification at once: "title", "message", and "payload"."type" as the
    // identifier ("unknown" without one).
    void showLocalNotificationWithJsNotification(const Value& notification);
    // Completes the background push being processed. Any thread.
    void finishBackgroundProcessing();

    const ScriptValue& onNotificationReceived() const { return onNotificationReceived_; }
    void setOnNotificationReceived(const ScriptValue& callback) { onNotificationReceived_ = callback; }
    const ScriptValue& onNotificationSelected() const { return onNotificationSelected_; }
    void setOnNotificationSelected(const ScriptValue& callback) { onNotificationSelected_ = callback; }
    std::optional<std::vector<std::uint8_t>> deviceToken() const { return deviceToken_; }
    void setDeviceToken(std::optional<std::vector<std::uint8_t>> token) { deviceToken_ = std::move(token); }
    bool isProcessingBackgroundPush() const;

    // A push of the web service: "aps" is a dictionary with an "alert", and "payload" exists.
    static bool isRemoteNotification(const Value& userInfo);
    // {"title": "Tallyvane", "message": aps.alert, "payload": payload or {}}; {} without an alert.
    static Value formatRemoteNotification(const Value& userInfo);
    // Compact JSON; the empty text when the value cannot be written.
    static std::string jsonString(const Value& dictionary);

private:
    PushNotificationManager() = default;

    // Sets the SDK's override in a later main-queue task: the SDK shows nothing of its own
    // while the new app's host is down (the scripts get those pushes instead).
    void installForegroundPresentationOverride();
    void openNotificationSettings();

    // Main thread only.
    ScriptValue onNotificationReceived_;
    ScriptValue onNotificationSelected_;
    std::optional<std::vector<std::uint8_t>> deviceToken_;

    mutable std::mutex backgroundMutex_;
    BackgroundFetchCompletionHandler backgroundFetchCompletionHandler_;
    std::optional<double> backgroundFetchStartTime_;
};
