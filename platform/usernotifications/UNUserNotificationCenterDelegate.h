#pragma once

#include <functional>

#include "platform/usernotifications/UNNotification.h"
#include "platform/usernotifications/UNNotificationPresentationOptions.h"
#include "platform/usernotifications/UNNotificationResponse.h"

class UNUserNotificationCenter;

// Hears the notification centre. Both calls arrive on the centre's own thread and each must
// call its completion exactly once, from any thread.
class UNUserNotificationCenterDelegate {
public:
    virtual ~UNUserNotificationCenterDelegate() = default;

    // A notification arrives while the app is in front: the completion says how to show it.
    virtual void userNotificationCenterWillPresentNotification(
        UNUserNotificationCenter& center, const UNNotification& notification,
        std::function<void(UNNotificationPresentationOptions options)> completionHandler) = 0;
    // The user opened a notification.
    virtual void userNotificationCenterDidReceiveNotificationResponse(
        UNUserNotificationCenter& center, const UNNotificationResponse& response,
        std::function<void()> completionHandler) = 0;
};
