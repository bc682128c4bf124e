#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/usernotifications/UNAuthorizationOptions.h"
#include "platform/usernotifications/UNNotificationRequest.h"
#include "platform/usernotifications/UNNotificationSettings.h"

class PermissionRequests;
class RunLoopThread;
class UNUserNotificationCenterDelegate;

// The system's notification centre of this app. It answers on a thread of its own, never the
// main thread, so a caller on the main thread may wait for an answer. The authorization is what
// the user answered at the system's prompt (PermissionPrompts), kept across launches
// (PermissionAnswers), or what the host or a test sets. The delegate is held weakly. Thread-safe.
class UNUserNotificationCenter {
public:
    static UNUserNotificationCenter& currentNotificationCenter();

    std::shared_ptr<UNUserNotificationCenterDelegate> delegate() const;
    void setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate> delegate);

    using AuthorizationCompletion = std::function<void(bool granted, std::optional<NSError> error)>;
    // Decided: the completion gets whether the app may notify the user. Undecided: the system
    // prompt is shown ("Don't Allow", "Allow"; once, however many requests wait on it) and the
    // completion gets the user's answer, which stands from then on. It runs on the centre's thread.
    void requestAuthorizationWithOptions(UNAuthorizationOptions options, AuthorizationCompletion completion);
    // The completion runs on the centre's thread.
    void getNotificationSettings(std::function<void(UNNotificationSettings settings)> completion);
    // Delivers a request without trigger at once; the completion gets the failure, if any, on
    // the centre's thread.
    void addNotificationRequest(UNNotificationRequest request,
                                std::function<void(std::optional<NSError> error)> completion);
    // Runs work on the centre's thread (its deliveries to the delegate).
    void performOnCenterThread(std::function<void()> work);
    bool isCenterThread() const;

    // What the user decided, for this launch (tests and the device's settings).
    void setAuthorizationStatus(UNAuthorizationStatus status);
    // The next requests fail with this error (tests); nullopt lets them succeed again.
    void setAddRequestFailure(std::optional<NSError> error);
    // Requests delivered so far, oldest first.
    std::vector<UNNotificationRequest> deliveredRequests() const;

    // As a new launch on this home: the authorization the user left (undecided unless answered on
    // this home), no prompt, no requests and no failure (tests). The delegate stays: it lives for
    // the process.
    void reset();

private:
    UNUserNotificationCenter();

    mutable std::mutex mutex_;
    std::weak_ptr<UNUserNotificationCenterDelegate> delegate_;
    std::unique_ptr<PermissionRequests> requests_;
    std::optional<NSError> addFailure_;
    std::vector<UNNotificationRequest> delivered_;
    std::unique_ptr<RunLoopThread> thread_;
};
