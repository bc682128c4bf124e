#include "platform/usernotifications/UNUserNotificationCenter.h"

#include "platform/foundation/PrivacyConsent.h"
#include "platform/foundation/PrivacyPrompts.h"
#include "platform/foundation/RunLoopThread.h"
#include "platform/usernotifications/UNUserNotificationCenterDelegate.h"

namespace {
constexpr const char* kService = "notifications";
constexpr const char* kDontAllow = "Don't Allow";
constexpr const char* kAllow = "Allow";

const PrivacyConsent::Words<UNAuthorizationStatus, 5> kStatusWords = {
    {UNAuthorizationStatus::NotDetermined, PrivacyConsent::kNotDetermined},
    {UNAuthorizationStatus::Denied, "denied"},
    {UNAuthorizationStatus::Authorized, "authorized"},
    {UNAuthorizationStatus::Provisional, "provisional"},
    {UNAuthorizationStatus::Ephemeral, "ephemeral"},
};

UNAuthorizationStatus currentStatus() {
    return PrivacyConsent::status(kService, kStatusWords);
}
}  // namespace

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

void UNUserNotificationCenter::requestAuthorizationWithOptions(UNAuthorizationOptions,
                                                               AuthorizationCompletion completion) {
    std::unique_lock lock(mutex_);
    UNAuthorizationStatus status = currentStatus();
    if (status != UNAuthorizationStatus::NotDetermined) {
        lock.unlock();
        bool granted = status != UNAuthorizationStatus::Denied;
        thread_->async([completion = std::move(completion), granted] {
            if (completion) completion(granted, std::nullopt);
        });
        return;
    }
    waiting_.push_back(std::move(completion));
    // One prompt, however many requests wait on it.
    if (PrivacyPrompts::isAsking(kService)) return;
    PrivacyPrompts::ask(
        {kService,
         PrivacyPrompts::quotedAppName() + " Would Like to Send You Notifications",
         "Notifications may include alerts, sounds, and icon badges. These can be configured in Settings.",
         {kDontAllow, kAllow},
         [this](std::size_t button) {
             bool granted = button == 1;
             std::vector<AuthorizationCompletion> completions;
             {
                 // Under the lock the requests read the status with: each finds the answer or
                 // waits for it.
                 std::lock_guard lock(mutex_);
                 PrivacyConsent::setStatus(
                     kService, granted ? UNAuthorizationStatus::Authorized : UNAuthorizationStatus::Denied,
                     kStatusWords, PrivacyConsent::Lasting::AcrossLaunches);
                 completions = std::move(waiting_);
                 waiting_.clear();
             }
             thread_->async([completions = std::move(completions), granted] {
                 for (const auto& completion : completions)
                     if (completion) completion(granted, std::nullopt);
             });
         }});
}

void UNUserNotificationCenter::getNotificationSettings(
    std::function<void(UNNotificationSettings settings)> completion) {
    thread_->async([completion = std::move(completion)] {
        UNNotificationSettings settings;
        settings.authorizationStatus = currentStatus();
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
    PrivacyConsent::setStatus(kService, status, kStatusWords, PrivacyConsent::Lasting::ThisLaunch);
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
    PrivacyPrompts::withdraw(kService);
    PrivacyConsent::forgetThisLaunch(kService);
    std::lock_guard lock(mutex_);
    waiting_.clear();
    addFailure_.reset();
    delivered_.clear();
}
