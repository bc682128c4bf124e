#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "platform/foundation/NSError.h"

// The push-notification SDK, as far as the app drives it: the application badge that the
// SDK manages. Badge resets complete on a background queue. Thread-safe.
class PushMessaging {
public:
    static PushMessaging& shared();

    void setAutobadgeEnabled(bool enabled);
    bool isAutobadgeEnabled() const;
    int badgeNumber() const;
    void setBadgeNumber(int number);

    // Clears the badge; the completion gets the failure, if any, on a background queue.
    void resetBadge(std::function<void(std::optional<NSError> error)> completion);
    // The next resets fail with this error (tests); nullopt lets them succeed again.
    void setResetBadgeFailure(std::optional<NSError> error);

    // Back to a fresh SDK (tests).
    void reset();

private:
    PushMessaging() = default;

    mutable std::mutex mutex_;
    bool autobadgeEnabled_ = false;
    int badgeNumber_ = 0;
    std::optional<NSError> resetFailure_;
};
