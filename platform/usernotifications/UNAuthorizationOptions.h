#pragma once

// What an app asks the user to allow.
enum UNAuthorizationOptions : unsigned {
    UNAuthorizationOptionNone = 0,
    UNAuthorizationOptionBadge = 1 << 0,
    UNAuthorizationOptionSound = 1 << 1,
    UNAuthorizationOptionAlert = 1 << 2,
};
