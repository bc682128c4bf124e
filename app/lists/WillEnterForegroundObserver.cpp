/*
 * Adds and removes one notification observer, with the token recording whether it is registered.
 */
#include "app/lists/WillEnterForegroundObserver.h"

#include "platform/uikit/UIApplicationNotifications.h"

void WillEnterForegroundObserver::observe(std::weak_ptr<void> owner, std::function<void()> action) {
    // A repeated call keeps the first owner and action; stop() must come before new ones can take
    // effect.
    if (token_) return;
    token_ = NSNotificationCenter::defaultCenter().addObserver(
        owner, UIApplicationWillEnterForegroundNotification,
        [owner, action = std::move(action)](const NSNotification&) {
            // The lock also keeps the owner alive until the action returns.
            if (auto alive = owner.lock()) action();
        });
}

void WillEnterForegroundObserver::stop() {
    if (!token_) return;
    NSNotificationCenter::defaultCenter().removeObserver(*token_);
    token_.reset();
}
