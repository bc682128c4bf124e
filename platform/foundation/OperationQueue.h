#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/foundation/Operation.h"

// Runs operations in the order they were added, each once it is ready, at most
// maxConcurrentOperationCount at a time (−1: no limit of its own). The main queue runs its
// operations one at a time on the main run loop; other queues run theirs on the global
// dispatch queue. An operation always starts on a later turn than the one that added it or
// that finished its predecessor, never inside the call that reported the change. A finished
// operation leaves the queue and is released. Made with std::make_shared; thread-safe.
class OperationQueue : public std::enable_shared_from_this<OperationQueue> {
public:
    static constexpr int defaultMaxConcurrentOperationCount = -1;

    static const std::shared_ptr<OperationQueue>& mainQueue();

    OperationQueue() : OperationQueue(false) {}
    ~OperationQueue();
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    int maxConcurrentOperationCount() const;
    // Ignored by the main queue, which has one thread.
    void setMaxConcurrentOperationCount(int count);

    // Adding an operation that is queued already or has finished does nothing.
    void addOperation(const std::shared_ptr<Operation>& operation);
    // The operations not yet finished, in the order they were added.
    std::vector<std::shared_ptr<Operation>> operations() const;
    std::size_t operationCount() const;
    void cancelAllOperations();

    bool isMainQueue() const { return isMain_; }

private:
    struct Entry {
        std::shared_ptr<Operation> operation;
        Operation::ObserverID observer;
        bool started;
    };

    explicit OperationQueue(bool isMain);
    void operationChanged(Operation& operation, const std::string& key);
    void scheduleRun();
    void run();
    std::vector<std::shared_ptr<Operation>> chooseOperationsToStart();

    const bool isMain_;
    mutable std::mutex mutex_;
    std::mutex runMutex_;  // one pass at a time decides what starts
    std::vector<Entry> entries_;
    int maxConcurrent_;
    bool runScheduled_ = false;
};
