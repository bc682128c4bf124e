#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "platform/usernotifications/UNNotificationPresentationOptions.h"
#include "platform/usernotifications/UNNotificationRequest.h"

// Delivers notifications to the centre's delegate the way the device does: on the centre's
// thread, while the app is in front or when the user opens one. Each delivery records what
// the delegate's completion gave back. Any thread; nothing happens without a delegate.
class UNNotificationDeliveryDriver {
public:
    // What came back from one delivery. Thread-safe.
    class Delivery {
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

    // The notification arrives while the app is in front.
    static std::shared_ptr<Delivery> presentInForeground(UNNotificationRequest request);
    // The user opens the notification.
    static std::shared_ptr<Delivery> open(UNNotificationRequest request);
};
