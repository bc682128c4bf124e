#include "platform/usernotifications/UNUserNotificationCenter.h"

#include "platform/foundation/RunLoopThread.h"
#include "platform/usernotifications/UNUserNotificationCenterDelegate.h"

UNUserNotificationCenter::UNUserNotificationCenter()
    : thread_(std::make_unique<RunLoopThread>("UNUserNotificationCenter")) {}

UNUserNotificationCenter& UNUserNotificationCenter::currentNotificationCenter() {
    // Lives for the process: its thread may still be answering when statics are destroyed.
    static auto* center = new UNUserNotificationCenter();
    return *center;
}

std::shared_ptr<UNUserNotificationCenterDelegate> UNUserNotificationCenter::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void UNUserNotificationCenter::setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void UNUserNotificationCenter::getNotificationSettings(
    std::function<void(UNNotificationSettings settings)> completion) {
    thread_->async([this, completion = std::move(completion)] {
        UNNotificationSettings settings;
        {
            std::lock_guard lock(mutex_);
            settings = settings_;
        }
        if (completion) completion(settings);
    });
}

void UNUserNotificationCenter::addNotificationRequest(
    UNNotificationRequest request, std::function<void(std::optional<NSError> error)> completion) {
    thread_->async([this, request = std::move(request), completion = std::move(completion)] {
        std::optional<NSError> failure;
        {
            std::lock_guard lock(mutex_);
            failure = addFailure_;
            if (!failure) delivered_.push_back(request);
        }
        if (completion) completion(failure);
    });
}

void UNUserNotificationCenter::performOnCenterThread(std::function<void()> work) {
    thread_->async(std::move(work));
}

bool UNUserNotificationCenter::isCenterThread() const {
    return thread_->isCurrent();
}

void UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    settings_.authorizationStatus = status;
}

void UNUserNotificationCenter::setAddRequestFailure(std::optional<NSError> error) {
    std::lock_guard lock(mutex_);
    addFailure_ = std::move(error);
}

std::vector<UNNotificationRequest> UNUserNotificationCenter::deliveredRequests() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

void UNUserNotificationCenter::reset() {
    std::lock_guard lock(mutex_);
    settings_ = UNNotificationSettings();
    addFailure_.reset();
    delivered_.clear();
}
