#pragma once

#include <atomic>
#include <string>

#include "platform/foundation/NSObject.h"

// One run of a background task that the system granted the app.
class BGTask : public NSObject {
public:
    explicit BGTask(std::string identifier) : identifier_(std::move(identifier)) {}

    const std::string& identifier() const { return identifier_; }
    void setTaskCompletedWithSuccess(bool success) {
        completed_ = true;
        succeeded_ = success;
    }
    bool isCompleted() const { return completed_; }
    bool succeeded() const { return succeeded_; }

private:
    std::string identifier_;
    std::atomic<bool> completed_{false};
    std::atomic<bool> succeeded_{false};
};
