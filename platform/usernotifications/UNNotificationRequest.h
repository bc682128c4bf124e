#pragma once

#include <string>

#include "platform/usernotifications/UNNotificationContent.h"

// A notification to deliver, by identifier. Only requests without a trigger exist here: they
// are delivered at once.
struct UNNotificationRequest {
    std::string identifier;
    UNNotificationContent content;
};
