/*
 * Counts completions and keeps the latest options under one mutex.
 */
#include "platform/usernotifications/UNNotificationDelivery.h"

int UNNotificationDelivery::completionCount() const {
    std::lock_guard lock(mutex_);
    return completions_;
}

std::optional<UNNotificationPresentationOptions> UNNotificationDelivery::presentationOptions() const {
    std::lock_guard lock(mutex_);
    return options_;
}

void UNNotificationDelivery::recordCompletion(std::optional<UNNotificationPresentationOptions> options) {
    std::lock_guard lock(mutex_);
    ++completions_;
    // A completion without options still counts but leaves the options recorded earlier in place.
    if (options) options_ = options;
}
