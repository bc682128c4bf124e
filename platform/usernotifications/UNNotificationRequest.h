#pragma once

#include <string>

#include "platform/foundation/Value.h"
#include "platform/usernotifications/UNNotificationContent.h"

// A notification to deliver, by identifier. Only requests without a trigger exist here: they
// are delivered at once.
struct UNNotificationRequest {
    std::string identifier;
    UNNotificationContent content;

    // A remote notification as the system builds it from its payload: the alert of "aps" (a
    // text, or a title and a body) is what it shows, the whole payload its user info, and each
    // one has an identifier of its own.
    static UNNotificationRequest remoteNotification(Value payload);
};
