#pragma once

#include <string>

#include "platform/foundation/Value.h"

// What a notification shows and carries: its title, body and user info (a dictionary).
struct UNNotificationContent {
    std::string title;
    std::string body;
    Value userInfo = Value::Dictionary();
};
