#pragma once

#include <functional>

#include "platform/foundation/NSObject.h"

// Turns the contacts authorization into a yes or no, asking the user while it is undecided.
class DAVOPermissionManager : public NSObject {
public:
    using Completion = std::function<void(bool granted)>;

    // Calls the completion exactly once: before returning when the state is decided (or when
    // not asking), else on the main queue with the user's answer. Main thread only.
    static void hasContactPermissions(Completion completion, bool askPermission);
};
