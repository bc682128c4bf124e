/*
 * Wraps each snackbar in an operation and leaves the waiting to the queue, whose limit of one
 * makes a bar wait until the one before it has finished.
 */
#include "app/uikit/SnackbarQueue.h"

#include "app/uikit/SnackbarOperation.h"

namespace {
std::shared_ptr<OperationQueue> requireSerial(std::shared_ptr<OperationQueue> queue) {
    // A null queue is refused the same way, and since the check runs in the initializer, no object
    // gets built around an unfit queue.
    if (!queue || queue->maxConcurrentOperationCount() != 1) {
        throw SnackbarQueue::SnackbarQueueError(SnackbarQueue::SnackbarQueueError::notASerialQueue);
    }
    return queue;
}
}  // namespace

SnackbarQueue::SnackbarQueue(std::shared_ptr<OperationQueue> queue)
    : queue_(requireSerial(std::move(queue))) {}

void SnackbarQueue::enqueue(std::shared_ptr<Snackbar> snackbar) {
    queue_->addOperation(SnackbarOperation::make(std::move(snackbar)));
}

void SnackbarQueue::clear() {
    for (const auto& operation : queue_->operations()) {
        if (!operation->isExecuting() && !operation->isReady()) continue;
        auto snackbarOperation = std::dynamic_pointer_cast<SnackbarOperation>(operation);
        // The default is the main queue, so operations of other kinds may sit here; they are left
        // alone.
        if (!snackbarOperation) continue;
        snackbarOperation->cancel();
        if (const auto& snackbar = snackbarOperation->snackbar()) snackbar->dismiss();
    }
}
