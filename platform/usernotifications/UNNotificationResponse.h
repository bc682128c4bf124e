#pragma once

#include "platform/usernotifications/UNNotification.h"

// The user opened a notification.
struct UNNotificationResponse {
    UNNotification notification;
};
