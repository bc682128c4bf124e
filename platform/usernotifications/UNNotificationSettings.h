#pragma once

#include "platform/usernotifications/UNAuthorizationStatus.h"

// The notification settings of this app, as the centre answers them.
struct UNNotificationSettings {
    UNAuthorizationStatus authorizationStatus = UNAuthorizationStatus::NotDetermined;
};
