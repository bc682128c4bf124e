#pragma once

#include <exception>
#include <memory>

#include "app/uikit/Snackbar.h"
#include "platform/foundation/OperationQueue.h"

// Shows snackbars strictly one at a time, in the order asked for: each becomes a
// SnackbarOperation on a serial operation queue. Called on the main thread.
class SnackbarQueue {
public:
    // The key the service registry files the queue under.
    static constexpr const char* serviceTypeName = "SnackbarQueue";

    class SnackbarQueueError : public std::exception {
    public:
        enum Case { notASerialQueue };
        explicit SnackbarQueueError(Case value) : value_(value) {}
        Case value() const { return value_; }
        const char* what() const noexcept override { return "notASerialQueue"; }
        bool operator==(const SnackbarQueueError& other) const { return value_ == other.value_; }

    private:
        Case value_;
    };

    // Throws SnackbarQueueError::notASerialQueue unless the queue runs one operation at a time.
    explicit SnackbarQueue(std::shared_ptr<OperationQueue> queue = OperationQueue::mainQueue());

    void enqueue(std::shared_ptr<Snackbar> snackbar);
    // Dismisses the snackbar on screen and drops every waiting one without showing it.
    void clear();

    std::size_t operationCount() const { return queue_->operationCount(); }
    int maxConcurrentOperationCount() const { return queue_->maxConcurrentOperationCount(); }
    const std::shared_ptr<OperationQueue>& queue() const { return queue_; }

private:
    const std::shared_ptr<OperationQueue> queue_;
};
