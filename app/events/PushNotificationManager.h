#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIApplicationDelegate.h"

class NSError;

// The one native object that deals with notifications. So far: what the application delegate
// hands it (the device token, registration failures, background pushes and becoming active),
// and the script function that receives the web service's pushes.
//
// The delegate's calls arrive on the main thread; the background-push fields are also read by
// the new app's module on its own queue, so they are locked.
class PushNotificationManager : public NSObject {
public:
    using BackgroundFetchCompletionHandler = std::function<void(UIBackgroundFetchResult result)>;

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

    const ScriptValue& onNotificationReceived() const { return onNotificationReceived_; }
    void setOnNotificationReceived(const ScriptValue& callback) { onNotificationReceived_ = callback; }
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

    ScriptValue onNotificationReceived_;
    std::optional<std::vector<std::uint8_t>> deviceToken_;

    mutable std::mutex backgroundMutex_;
    BackgroundFetchCompletionHandler backgroundFetchCompletionHandler_;
    std::optional<double> backgroundFetchStartTime_;
};
