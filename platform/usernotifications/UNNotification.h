#pragma once

#include "platform/usernotifications/UNNotificationRequest.h"

// A delivered notification: the request it came from and when, in seconds of the run loop's clock.
struct UNNotification {
    UNNotificationRequest request;
    double date = 0;
};
