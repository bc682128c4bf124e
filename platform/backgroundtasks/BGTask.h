#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "platform/foundation/NSObject.h"

// One run of a background task that the system granted the app. Thread-safe.
class BGTask : public NSObject {
public:
    explicit BGTask(std::string identifier) : identifier_(std::move(identifier)) {}

    const std::string& identifier() const { return identifier_; }

    virtual ~BGTask() = default;

    // Called when the system takes the time back before the task has completed, which may be
    // at any moment once the handler is set. A completed task keeps no handler: handlers often
    // hold their task, and the system never calls one after completion.
    virtual void setExpirationHandler(std::function<void()> handler) {
        std::lock_guard lock(mutex_);
        if (!completed_) expirationHandler_ = std::move(handler);
    }
    std::function<void()> expirationHandler() const {
        std::lock_guard lock(mutex_);
        return expirationHandler_;
    }

    // A task completes once; a further call keeps the first outcome and is counted as a misuse.
    void setTaskCompletedWithSuccess(bool success) {
        std::function<void()> released;
        {
            std::lock_guard lock(mutex_);
            if (completed_.exchange(true)) {
                ++extraCompletions_;
                return;
            }
            succeeded_ = success;
            released = std::move(expirationHandler_);
            expirationHandler_ = nullptr;
        }
        // Dropped outside the lock: the handler may hold the last reference to this task.
    }
    bool isCompleted() const { return completed_; }
    bool succeeded() const { return succeeded_; }
    int extraCompletions() const { return extraCompletions_; }

private:
    std::string identifier_;
    mutable std::mutex mutex_;
    std::function<void()> expirationHandler_;
    std::atomic<bool> completed_{false};
    std::atomic<bool> succeeded_{false};
    std::atomic<int> extraCompletions_{0};
};
