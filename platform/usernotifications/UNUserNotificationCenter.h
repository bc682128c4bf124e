#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/usernotifications/UNNotificationRequest.h"
#include "platform/usernotifications/UNNotificationSettings.h"

class RunLoopThread;
class UNUserNotificationCenterDelegate;

// The system's notification centre of this app. It answers on a thread of its own, never the
// main thread, so a caller on the main thread may wait for an answer. The delegate is held
// weakly. Thread-safe.
class UNUserNotificationCenter {
public:
    static UNUserNotificationCenter& currentNotificationCenter();

    std::shared_ptr<UNUserNotificationCenterDelegate> delegate() const;
    void setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate> delegate);

    // The completion runs on the centre's thread.
    void getNotificationSettings(std::function<void(UNNotificationSettings settings)> completion);
    // Delivers a request without trigger at once; the completion gets the failure, if any, on
    // the centre's thread.
    void addNotificationRequest(UNNotificationRequest request,
                                std::function<void(std::optional<NSError> error)> completion);
    // Runs work on the centre's thread (its deliveries to the delegate).
    void performOnCenterThread(std::function<void()> work);
    bool isCenterThread() const;

    // What the user decided (tests and the device's settings).
    void setAuthorizationStatus(UNAuthorizationStatus status);
    // The next requests fail with this error (tests); nullopt lets them succeed again.
    void setAddRequestFailure(std::optional<NSError> error);
    // Requests delivered so far, oldest first.
    std::vector<UNNotificationRequest> deliveredRequests() const;

    // Back to no decision, no requests and no failure (tests). The delegate stays: it lives
    // for the process.
    void reset();

private:
    UNUserNotificationCenter();

    mutable std::mutex mutex_;
    std::weak_ptr<UNUserNotificationCenterDelegate> delegate_;
    UNNotificationSettings settings_;
    std::optional<NSError> addFailure_;
    std::vector<UNNotificationRequest> delivered_;
    std::unique_ptr<RunLoopThread> thread_;
};
