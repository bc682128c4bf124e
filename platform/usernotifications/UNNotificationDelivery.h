#pragma once

#include <mutex>
#include <optional>

#include "platform/usernotifications/UNNotificationPresentationOptions.h"

// What came back from one delivery of a notification to the centre's delegate: how often the
// delegate's completion ran and, for one shown while the app is in front, the options it gave.
// Thread-safe.
class UNNotificationDelivery {
public:
    int completionCount() const;
    // The options of the last completion of a foreground delivery.
    std::optional<UNNotificationPresentationOptions> presentationOptions() const;
    void recordCompletion(std::optional<UNNotificationPresentationOptions> options);

private:
    mutable std::mutex mutex_;
    int completions_ = 0;
    std::optional<UNNotificationPresentationOptions> options_;
};
