#include "platform/push/PushMessaging.h"

#include "platform/foundation/DispatchQueue.h"

PushMessaging& PushMessaging::shared() {
    static PushMessaging* sdk = new PushMessaging();
    return *sdk;
}

void PushMessaging::setAutobadgeEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    autobadgeEnabled_ = enabled;
}

bool PushMessaging::isAutobadgeEnabled() const {
    std::lock_guard lock(mutex_);
    return autobadgeEnabled_;
}

int PushMessaging::badgeNumber() const {
    std::lock_guard lock(mutex_);
    return badgeNumber_;
}

void PushMessaging::setBadgeNumber(int number) {
    std::lock_guard lock(mutex_);
    badgeNumber_ = number;
}

void PushMessaging::resetBadge(std::function<void(std::optional<NSError>)> completion) {
    DispatchQueue::global().async([this, completion = std::move(completion)] {
        std::optional<NSError> failure;
        {
            std::lock_guard lock(mutex_);
            failure = resetFailure_;
            if (!failure) badgeNumber_ = 0;
        }
        if (completion) completion(failure);
    });
}

void PushMessaging::setResetBadgeFailure(std::optional<NSError> error) {
    std::lock_guard lock(mutex_);
    resetFailure_ = std::move(error);
}

void PushMessaging::reset() {
    std::lock_guard lock(mutex_);
    autobadgeEnabled_ = false;
    badgeNumber_ = 0;
    resetFailure_.reset();
}
