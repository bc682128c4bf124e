/*
 * Implements the notification centre on top of a permission store, a prompt queue and a thread of
 * its own. Authorization is read from PermissionAnswers under one service name, and
 * PermissionRequests obtains an answer for those who ask for it. Completions are posted to the
 * centre's thread instead of being run in the caller. The mutex guards the delegate, the injected
 * failure and the list of delivered requests, which callers on other threads also reach.
 */
#include "platform/usernotifications/UNUserNotificationCenter.h"

#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/PermissionRequests.h"
#include "platform/foundation/RunLoopThread.h"
#include "platform/usernotifications/UNUserNotificationCenterDelegate.h"

namespace {
constexpr const char* kService = "notifications";
constexpr const char* kDontAllow = "Don't Allow";
constexpr const char* kAllow = "Allow";

// The single mapping between statuses and their stored words; reading, setting and prompting all
// go through it, so a new status needs a row here and a larger array size.
const PermissionAnswers::Words<UNAuthorizationStatus, 5> kStatusWords = {
    {UNAuthorizationStatus::NotDetermined, PermissionAnswers::kNotDetermined},
    {UNAuthorizationStatus::Denied, "denied"},
    {UNAuthorizationStatus::Authorized, "authorized"},
    {UNAuthorizationStatus::Provisional, "provisional"},
    {UNAuthorizationStatus::Ephemeral, "ephemeral"},
};

UNAuthorizationStatus currentStatus() {
    return PermissionAnswers::status(kService, kStatusWords);
}
}  // namespace

UNUserNotificationCenter::UNUserNotificationCenter()
    : requests_(std::make_unique<PermissionRequests>(
          kService, PermissionAnswers::decidedWords(kStatusWords),
          std::vector<PermissionRequests::Button>{
              {kDontAllow, PermissionAnswers::wordOf(UNAuthorizationStatus::Denied, kStatusWords)},
              {kAllow, PermissionAnswers::wordOf(UNAuthorizationStatus::Authorized, kStatusWords)}},
          [] {
              return PermissionRequests::Texts{
                  PermissionPrompts::quotedAppName() + " Would Like to Send You Notifications",
                  "Notifications may include alerts, sounds, and icon badges. These can be configured in "
                  "Settings."};
          })),
      thread_(std::make_unique<RunLoopThread>("UNUserNotificationCenter")) {}

UNUserNotificationCenter& UNUserNotificationCenter::currentNotificationCenter() {
    // Lives for the process: its thread may still be answering when statics are destroyed.
    static auto* center = new UNUserNotificationCenter();
    return *center;
}

// Turns the weak reference into a strong one, so the delegate stays alive while the caller uses
// it; null when it is unset or already gone.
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
    requests_->request([this, completion = std::move(completion)](const std::string& answer) {
        // Anything but a denial counts as granted, so provisional and ephemeral authorization give
        // true as well.
        bool granted = PermissionAnswers::statusNamed(answer, kStatusWords) != UNAuthorizationStatus::Denied;
        // The answer is worked out first and only the completion moves to the centre's thread,
        // whichever thread the answer came in on.
        thread_->async([completion, granted] {
            if (completion) completion(granted, std::nullopt);
        });
    });
}

void UNUserNotificationCenter::getNotificationSettings(
    std::function<void(UNNotificationSettings settings)> completion) {
    thread_->async([completion = std::move(completion)] {
        UNNotificationSettings settings;
        // Read when the queued work runs, so a status set after the call but before that point is
        // the one reported.
        settings.authorizationStatus = currentStatus();
        if (completion) completion(settings);
    });
}

void UNUserNotificationCenter::addNotificationRequest(
    UNNotificationRequest request, std::function<void(std::optional<NSError> error)> completion) {
    thread_->async([this, request = std::move(request), completion = std::move(completion)] {
        std::optional<NSError> failure;
        {
            // The lock ends with this block, before the completion runs; a completion that calls
            // back into the centre, for example for deliveredRequests, would otherwise block on
            // the mutex its own thread holds.
            std::lock_guard lock(mutex_);
            // Copied, not consumed: each later request fails too until the error is cleared, and a
            // failed request is not listed as delivered.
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
    PermissionAnswers::setStatus(kService, status, kStatusWords, PermissionAnswers::Lasting::ThisLaunch);
}

void UNUserNotificationCenter::setAddRequestFailure(std::optional<NSError> error) {
    std::lock_guard lock(mutex_);
    addFailure_ = std::move(error);
}

// Returns a copy, so the caller can go through it while further requests are added.
std::vector<UNNotificationRequest> UNUserNotificationCenter::deliveredRequests() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

void UNUserNotificationCenter::reset() {
    // Done before taking the mutex, which does not cover the permission requests, so the lock is
    // not held during a call into another class.
    requests_->reset();
    std::lock_guard lock(mutex_);
    addFailure_.reset();
    delivered_.clear();
}
