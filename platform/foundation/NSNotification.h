#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"

// One posted notification: its name, the object that sent it (may be empty) and user info.
struct NSNotification {
    std::string name;
    std::shared_ptr<void> object;
    Value userInfo;
};
