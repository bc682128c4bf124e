/*
 * Keeps the push SDK's state in one shared object behind a single mutex and logs most calls that
 * drive it as text lines. Code from outside (ready callbacks, the presentation override, badge
 * completions, the notification center) is called only after the mutex is let go, so it may call
 * back in. Ready callbacks wait in a list while the SDK is held back and go to the main queue when
 * it is set ready.
 */
#include "platform/push/PushMessaging.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"

namespace {
// Names the flags in the fixed order alert, badge, sound, whatever their bits: sound and alert
// together give "alert,sound". A flag outside these three leaves no trace, so a set made only of
// such flags reads "none".
std::string describe(UNAuthorizationOptions options) {
    std::string text;
    for (auto [flag, name] :
         {std::pair{UNAuthorizationOptionAlert, "alert"}, std::pair{UNAuthorizationOptionBadge, "badge"},
          std::pair{UNAuthorizationOptionSound, "sound"}}) {
        if (!(options & flag)) continue;
        text += (text.empty() ? "" : ",") + std::string(name);
    }
    return text.empty() ? "none" : text;
}

const char* describe(bool value) {
    return value ? "true" : "false";
}
}  // namespace

PushMessaging& PushMessaging::shared() {
    // The object is made on first use and never deleted, so tasks that captured it, as in
    // resetBadge, can still use it late in the process.
    static PushMessaging* sdk = new PushMessaging();
    return *sdk;
}

// Takes no lock itself: the caller must already hold mutex_, which is not recursive. It is const,
// with calls_ mutable, so that a const getter such as channelID can log too.
void PushMessaging::record(std::string call) const {
    calls_.push_back(std::move(call));
}

void PushMessaging::identifyContact(const std::string& namedUserID) {
    std::lock_guard lock(mutex_);
    record("identifyContact " + namedUserID);
    namedUserID_ = namedUserID;
}

void PushMessaging::resetContact() {
    std::lock_guard lock(mutex_);
    record("resetContact");
    namedUserID_.reset();
}

std::optional<std::string> PushMessaging::namedUserID() const {
    std::lock_guard lock(mutex_);
    return namedUserID_;
}

// The ready check and the queueing happen under one lock, so setReady cannot slip in between and
// leave the callback stranded. An empty callback is accepted and skipped when its turn comes.
void PushMessaging::onReady(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        record("onReady");
        if (!ready_) {
            pendingReady_.push_back(std::move(callback));
            return;
        }
    }
    // The lock is gone by here, because the callback may call this object again.
    if (RunLoop::main().isMainThread()) {
        if (callback) callback();
        return;
    }
    DispatchQueue::main().async([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void PushMessaging::setReady(bool ready) {
    {
        std::lock_guard lock(mutex_);
        ready_ = ready;
        if (!ready) return;
    }
    // Called outside the block above, since it takes mutex_ itself.
    runReadyCallbacks();
}

void PushMessaging::runReadyCallbacks() {
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out under the lock makes each callback run once, even if
        // setReady(true) is called twice. They are then queued in the order they were registered,
        // also when the caller is on the main thread.
        callbacks.swap(pendingReady_);
    }
    for (auto& callback : callbacks) {
        DispatchQueue::main().async([callback = std::move(callback)] {
            if (callback) callback();
        });
    }
}

std::optional<std::string> PushMessaging::channelID() const {
    std::lock_guard lock(mutex_);
    // The one getter that is logged: reading the identifier adds a line to calls().
    record("channelID");
    return channelID_;
}

void PushMessaging::setChannelID(std::optional<std::string> channelID) {
    std::lock_guard lock(mutex_);
    channelID_ = std::move(channelID);
}

void PushMessaging::setUserNotificationsEnabled(bool enabled) {
    UNAuthorizationOptions options;
    {
        std::lock_guard lock(mutex_);
        record(std::string("setUserNotificationsEnabled ") + describe(enabled));
        userNotificationsEnabled_ = enabled;
        // The options are copied here for the request below, so they must be set before enabling;
        // setNotificationOptions only stores them and asks for nothing.
        options = notificationOptions_;
    }
    // Enabled, the SDK asks the user to allow notifications, unless that was decided.
    if (enabled)
        UNUserNotificationCenter::currentNotificationCenter().requestAuthorizationWithOptions(options,
                                                                                              nullptr);
}

bool PushMessaging::userNotificationsEnabled() const {
    std::lock_guard lock(mutex_);
    return userNotificationsEnabled_;
}

void PushMessaging::setNotificationOptions(UNAuthorizationOptions options) {
    std::lock_guard lock(mutex_);
    record("setNotificationOptions " + describe(options));
    notificationOptions_ = options;
}

UNAuthorizationOptions PushMessaging::notificationOptions() const {
    std::lock_guard lock(mutex_);
    return notificationOptions_;
}

void PushMessaging::setForegroundPresentationOverride(ForegroundPresentationOverride callback) {
    std::lock_guard lock(mutex_);
    record("setForegroundPresentationOverride");
    foregroundOverride_ = std::move(callback);
}

bool PushMessaging::hasForegroundPresentationOverride() const {
    std::lock_guard lock(mutex_);
    return foregroundOverride_ != nullptr;
}

std::optional<UNNotificationPresentationOptions> PushMessaging::foregroundPresentationOptions(
    const UNNotification& notification) const {
    ForegroundPresentationOverride callback;
    {
        std::lock_guard lock(mutex_);
        // Works on a copy, so the override runs unlocked. One replaced at this moment may still
        // answer this notification.
        callback = foregroundOverride_;
    }
    return callback ? callback(notification) : std::nullopt;
}

void PushMessaging::setAutobadgeEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    record(std::string("setAutobadgeEnabled ") + describe(enabled));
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
    {
        std::lock_guard lock(mutex_);
        record("resetBadge");
    }
    // The call is logged at once but the badge changes later, in this task. The failure is read
    // when the task runs, so one set after the call can still apply.
    DispatchQueue::global().async([this, completion = std::move(completion)] {
        std::optional<NSError> failure;
        {
            std::lock_guard lock(mutex_);
            failure = resetFailure_;
            // A failure leaves the number alone, so a badge of 3 stays 3. The failure is not used
            // up and holds for later resets too.
            if (!failure) badgeNumber_ = 0;
        }
        if (completion) completion(failure);
    });
}

void PushMessaging::setResetBadgeFailure(std::optional<NSError> error) {
    std::lock_guard lock(mutex_);
    resetFailure_ = std::move(error);
}

std::vector<std::string> PushMessaging::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void PushMessaging::reset() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    namedUserID_.reset();
    ready_ = true;
    // Waiting ready callbacks are dropped without being run. A badge reset already queued is not
    // withdrawn and runs against the fresh state.
    pendingReady_.clear();
    channelID_.reset();
    userNotificationsEnabled_ = false;
    notificationOptions_ = UNAuthorizationOptionNone;
    foregroundOverride_ = nullptr;
    autobadgeEnabled_ = false;
    badgeNumber_ = 0;
    resetFailure_.reset();
}
