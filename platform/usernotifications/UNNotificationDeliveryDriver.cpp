/*
 * Plays the system's part in handing a notification to the centre's delegate, either as arriving
 * in the foreground or as opened by the user. Both entry points supply only the delegate call to
 * make; a shared helper creates the record, queues the work on the centre's thread and returns at
 * once. The caller therefore holds a record that fills in later, when the delegate runs its
 * completion.
 */
#include "platform/usernotifications/UNNotificationDeliveryDriver.h"

#include <functional>

#include "platform/foundation/RunLoop.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"
#include "platform/usernotifications/UNUserNotificationCenterDelegate.h"

int UNNotificationDeliveryDriver::Delivery::completionCount() const {
    std::lock_guard lock(mutex_);
    return completions_;
}

std::optional<UNNotificationPresentationOptions> UNNotificationDeliveryDriver::Delivery::presentationOptions()
    const {
    std::lock_guard lock(mutex_);
    return options_;
}

void UNNotificationDeliveryDriver::Delivery::recordCompletion(
    std::optional<UNNotificationPresentationOptions> options) {
    std::lock_guard lock(mutex_);
    ++completions_;
    // Opening a notification reports no options, so it raises the count alone.
    if (options) options_ = options;
}

namespace {
using Delivery = UNNotificationDeliveryDriver::Delivery;
using Hand =
    std::function<void(UNUserNotificationCenterDelegate& delegate, UNUserNotificationCenter& center,
                       const UNNotification& notification, const std::shared_ptr<Delivery>& delivery)>;

// Hands the delivered notification to the centre's delegate on the centre's thread.
std::shared_ptr<Delivery> deliver(UNNotificationRequest request, Hand hand) {
    // Shared by the caller and the queued work, so the record outlives whichever lets go of it
    // first.
    auto delivery = std::make_shared<Delivery>();
    auto& center = UNUserNotificationCenter::currentNotificationCenter();
    // The date is taken here, when the delivery is requested, not when the centre's thread gets to
    // it.
    center.performOnCenterThread([&center, delivery, hand = std::move(hand),
                                  notification = UNNotification{std::move(request), RunLoop::main().now()}] {
        // The delegate is looked up when the work runs and held for the length of the call; with
        // none set, the completion count stays 0.
        if (auto delegate = center.delegate()) hand(*delegate, center, notification, delivery);
    });
    return delivery;
}
}  // namespace

std::shared_ptr<Delivery> UNNotificationDeliveryDriver::presentInForeground(UNNotificationRequest request) {
    return deliver(std::move(request),
                   [](UNUserNotificationCenterDelegate& delegate, UNUserNotificationCenter& center,
                      const UNNotification& notification, const std::shared_ptr<Delivery>& delivery) {
                       delegate.userNotificationCenterWillPresentNotification(
                           center, notification, [delivery](UNNotificationPresentationOptions options) {
                               // The completion holds the record itself, so the delegate may keep
                               // it and call it after this call has returned.
                               delivery->recordCompletion(options);
                           });
                   });
}

std::shared_ptr<Delivery> UNNotificationDeliveryDriver::open(UNNotificationRequest request) {
    return deliver(std::move(request),
                   [](UNUserNotificationCenterDelegate& delegate, UNUserNotificationCenter& center,
                      const UNNotification& notification, const std::shared_ptr<Delivery>& delivery) {
                       delegate.userNotificationCenterDidReceiveNotificationResponse(
                           center, UNNotificationResponse{notification},
                           [delivery] { delivery->recordCompletion(std::nullopt); });
                   });
}
