#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/usernotifications/UNAuthorizationOptions.h"
#include "platform/usernotifications/UNNotification.h"
#include "platform/usernotifications/UNNotificationPresentationOptions.h"

// The push-notification SDK, as far as the app drives it: the named user (contact), user
// notifications and their options, the channel identifier, the application badge and the
// override of how notifications it presents in front are shown. Every call is recorded in
// order for tests to read. Badge resets complete on a background queue. Thread-safe.
class PushMessaging {
public:
    // Answers how to show a notification in front; nullopt leaves it to the SDK.
    using ForegroundPresentationOverride =
        std::function<std::optional<UNNotificationPresentationOptions>(const UNNotification& notification)>;

    static PushMessaging& shared();

    void identifyContact(const std::string& namedUserID);
    void resetContact();
    std::optional<std::string> namedUserID() const;

    // Runs the callback on the main thread once the SDK has started: at once when called there
    // after the start, else in a later main-queue task.
    void onReady(std::function<void()> callback);
    // The SDK has started (the default); false holds callbacks back until it is set again (tests).
    void setReady(bool ready);

    // None until the SDK has registered this device with its service.
    std::optional<std::string> channelID() const;
    void setChannelID(std::optional<std::string> channelID);

    // Enabled, user notifications need the user's permission: while it is undecided, the SDK asks
    // the system for it with the notification options (the system's prompt shows).
    void setUserNotificationsEnabled(bool enabled);
    bool userNotificationsEnabled() const;
    void setNotificationOptions(UNAuthorizationOptions options);
    UNAuthorizationOptions notificationOptions() const;

    void setForegroundPresentationOverride(ForegroundPresentationOverride callback);
    bool hasForegroundPresentationOverride() const;
    // What the SDK asks when it presents a notification in front: the override's answer, or
    // nullopt without one.
    std::optional<UNNotificationPresentationOptions> foregroundPresentationOptions(
        const UNNotification& notification) const;

    void setAutobadgeEnabled(bool enabled);
    bool isAutobadgeEnabled() const;
    int badgeNumber() const;
    void setBadgeNumber(int number);

    // Clears the badge; the completion gets the failure, if any, on a background queue.
    void resetBadge(std::function<void(std::optional<NSError> error)> completion);
    // The next resets fail with this error (tests); nullopt lets them succeed again.
    void setResetBadgeFailure(std::optional<NSError> error);

    // The calls made so far, oldest first, e.g. "identifyContact 42", "resetContact".
    std::vector<std::string> calls() const;

    // Back to a fresh SDK (tests).
    void reset();

private:
    PushMessaging() = default;
    void record(std::string call) const;
    void runReadyCallbacks();

    mutable std::mutex mutex_;
    mutable std::vector<std::string> calls_;
    std::optional<std::string> namedUserID_;
    bool ready_ = true;
    std::vector<std::function<void()>> pendingReady_;
    std::optional<std::string> channelID_;
    bool userNotificationsEnabled_ = false;
    UNAuthorizationOptions notificationOptions_ = UNAuthorizationOptionNone;
    ForegroundPresentationOverride foregroundOverride_;
    bool autobadgeEnabled_ = false;
    int badgeNumber_ = 0;
    std::optional<NSError> resetFailure_;
};
