/*
 * Keeps the added operations in a list and starts them in passes posted to a dispatch queue. An
 * addition, a new limit, a finish or a change of readiness calls scheduleRun, which keeps at most
 * one pass pending; the pass picks entries and then starts them. An entry stays listed, marked
 * started, until its operation reports that it has finished, so the started entries are the ones
 * running. mutex_ guards the list, the limit and the pending flag, and is not held while an
 * operation is called, since an operation may report back into the queue.
 */
#include "platform/foundation/OperationQueue.h"

#include <algorithm>

#include "platform/foundation/DispatchQueue.h"

const std::shared_ptr<OperationQueue>& OperationQueue::mainQueue() {
    // The pointer is never deleted, so the main queue stays usable while other statics are
    // destroyed at exit.
    static auto* queue = new std::shared_ptr<OperationQueue>(new OperationQueue(true));
    return *queue;
}

OperationQueue::OperationQueue(bool isMain)
    : isMain_(isMain), maxConcurrent_(isMain ? 1 : defaultMaxConcurrentOperationCount) {}

OperationQueue::~OperationQueue() {
    for (auto& entry : entries_) entry.operation->removeStateObserver(entry.observer);
}

int OperationQueue::maxConcurrentOperationCount() const {
    std::lock_guard lock(mutex_);
    return maxConcurrent_;
}

void OperationQueue::setMaxConcurrentOperationCount(int count) {
    if (isMain_) return;
    {
        std::lock_guard lock(mutex_);
        maxConcurrent_ = count;
    }
    // A higher limit may let waiting operations start. A lower one stops nothing: with three
    // running and a limit of 2, the next starts once two have finished.
    scheduleRun();
}

void OperationQueue::addOperation(const std::shared_ptr<Operation>& operation) {
    if (!operation || operation->isFinished()) return;
    {
        std::lock_guard lock(mutex_);
        bool queued = std::any_of(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.operation == operation; });
        if (queued) return;
    }
    // Weak, because the queue owns the operation and the operation holds this observer: a strong
    // pointer would keep both alive in a cycle.
    std::weak_ptr<OperationQueue> weakSelf = weak_from_this();
    auto observer =
        operation->addStateObserver([weakSelf](Operation& changed, const std::string& key, bool prior) {
            if (prior) return;
            if (auto self = weakSelf.lock()) self->operationChanged(changed, key);
        });
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(Entry{operation, observer, false});
    }
    scheduleRun();
}

std::vector<std::shared_ptr<Operation>> OperationQueue::operations() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Operation>> operations;
    for (const auto& entry : entries_) operations.push_back(entry.operation);
    return operations;
}

std::size_t OperationQueue::operationCount() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void OperationQueue::cancelAllOperations() {
    // Walks a copy, so an operation that finishes inside cancel can be taken off the list by
    // operationChanged without a deadlock or a broken iteration.
    for (const auto& operation : operations()) operation->cancel();
}

void OperationQueue::operationChanged(Operation& operation, const std::string& key) {
    if (key == "isFinished" && operation.isFinished()) {
        std::shared_ptr<Operation> released;
        Operation::ObserverID observer = 0;
        {
            std::lock_guard lock(mutex_);
            auto found = std::find_if(entries_.begin(), entries_.end(),
                                      [&](const Entry& e) { return e.operation.get() == &operation; });
            if (found == entries_.end()) return;
            // Moved out of the entry so that the operation outlives the erase and its last
            // reference can go only after the lock is released.
            released = std::move(found->operation);
            observer = found->observer;
            entries_.erase(found);
        }
        released->removeStateObserver(observer);
        scheduleRun();
    } else if (key == "isReady") {
        scheduleRun();
    }
}

void OperationQueue::scheduleRun() {
    {
        std::lock_guard lock(mutex_);
        // Several changes before the pass share it: three additions in a row post one pass, which
        // sees all three.
        if (runScheduled_) return;
        runScheduled_ = true;
    }
    std::weak_ptr<OperationQueue> weakSelf = weak_from_this();
    auto pass = [weakSelf] {
        if (auto self = weakSelf.lock()) self->run();
    };
    if (isMain_) {
        DispatchQueue::main().async(std::move(pass));
    } else {
        DispatchQueue::global().async(std::move(pass));
    }
}

void OperationQueue::run() {
    std::vector<std::shared_ptr<Operation>> starting;
    {
        // Without this lock, two passes on the global queue could both count the same running
        // operations and together start more than the limit.
        std::lock_guard pass(runMutex_);
        starting = chooseOperationsToStart();
    }
    for (auto& operation : starting) {
        if (isMain_) {
            operation->start();  // this pass is already a turn of its own on the main loop
        } else {
            DispatchQueue::global().async([operation] { operation->start(); });
        }
    }
}

std::vector<std::shared_ptr<Operation>> OperationQueue::chooseOperationsToStart() {
    std::vector<std::shared_ptr<Operation>> waiting;
    int running = 0;
    int limit;
    {
        std::lock_guard lock(mutex_);
        // Cleared under the same lock that reads the entries: a change made after this point posts
        // a new pass instead of being missed.
        runScheduled_ = false;
        limit = maxConcurrent_;
        for (const auto& entry : entries_) {
            if (entry.started) {
                ++running;
            } else {
                waiting.push_back(entry.operation);
            }
        }
    }
    std::vector<std::shared_ptr<Operation>> starting;
    for (const auto& operation : waiting) {
        // A negative limit never stops the loop. With a limit of 2, one running and A (not ready),
        // B and C waiting, A is passed over, B starts and C waits.
        if (limit >= 0 && running >= limit) break;
        if (!operation->isReady()) continue;
        std::lock_guard lock(mutex_);
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.operation == operation; });
        // The lock was free during isReady, so the entry may have finished and left the list since
        // it was copied.
        if (found == entries_.end() || found->started) continue;
        found->started = true;
        ++running;
        starting.push_back(operation);
    }
    return starting;
}
