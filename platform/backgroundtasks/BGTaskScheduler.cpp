/*
 * Keeps launch handlers, pending requests and refusals in memory behind one mutex, and plays the
 * system's part on demand. A submitted request only waits in the pending list: no timer here
 * starts it and its earliest begin date is not read. launchTask drops the pending request and
 * queues the registered handler with a new task, and expireTask queues that task's expiration
 * handler on the same queue. Handlers run as queued blocks, outside the mutex, so they may call
 * back into the scheduler.
 */
#include "platform/backgroundtasks/BGTaskScheduler.h"

#include <algorithm>

#include "platform/backgroundtasks/BGTask.h"
#include "platform/foundation/DispatchQueue.h"

namespace {
constexpr const char* kErrorDomain = "BGTaskSchedulerErrorDomain";
constexpr long kUnavailableErrorCode = 1;
}  // namespace

BGTaskScheduler& BGTaskScheduler::sharedScheduler() {
    // Allocated once and never deleted, so it stays usable while other statics are destroyed at
    // exit.
    static BGTaskScheduler* scheduler = new BGTaskScheduler();
    return *scheduler;
}

bool BGTaskScheduler::registerForTaskWithIdentifier(const std::string& identifier,
                                                    std::shared_ptr<DispatchQueue> queue,
                                                    LaunchHandler launchHandler) {
    std::lock_guard lock(mutex_);
    for (const auto& registration : registrations_) {
        if (registration.identifier == identifier) return false;
    }
    registrations_.push_back({identifier, std::move(queue), std::move(launchHandler)});
    return true;
}

std::vector<std::string> BGTaskScheduler::registeredIdentifiers() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> identifiers;
    for (const auto& registration : registrations_) identifiers.push_back(registration.identifier);
    return identifiers;
}

bool BGTaskScheduler::submitTaskRequest(const BGAppRefreshTaskRequest& request,
                                        std::optional<NSError>& error) {
    std::lock_guard lock(mutex_);
    // Checked before the pending list is touched: a refused request leaves an earlier one of its
    // identifier in place. The error is written only on this path.
    if (auto refusal = refusals_.find(request.identifier()); refusal != refusals_.end()) {
        error = NSError(kErrorDomain, kUnavailableErrorCode, refusal->second);
        return false;
    }
    // The replacement goes to the end: with A and B pending, submitting A again gives B, A.
    std::erase_if(pending_,
                  [&](const auto& pending) { return pending.identifier() == request.identifier(); });
    pending_.push_back(request);
    return true;
}

std::vector<BGAppRefreshTaskRequest> BGTaskScheduler::pendingTaskRequests() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void BGTaskScheduler::refuseRequestsForIdentifier(const std::string& identifier,
                                                  std::optional<std::string> localizedDescription) {
    std::lock_guard lock(mutex_);
    if (localizedDescription) {
        refusals_[identifier] = std::move(*localizedDescription);
    } else {
        refusals_.erase(identifier);
    }
}

// Returns a copy, so that callers can use the queue and handler after the lock is released.
std::optional<BGTaskScheduler::Registration> BGTaskScheduler::registration(
    const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    for (const auto& registration : registrations_) {
        if (registration.identifier == identifier) return registration;
    }
    return std::nullopt;
}

DispatchQueue& BGTaskScheduler::queueOf(const Registration& registration) {
    return registration.queue ? *registration.queue
                              : DispatchQueue::global(DispatchQueue::Priority::Background);
}

std::shared_ptr<BGTask> BGTaskScheduler::launchTask(const std::string& identifier) {
    // Looked up before locking, since registration() takes the same non-recursive mutex.
    auto found = registration(identifier);
    if (!found) return nullptr;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(pending_, [&](const auto& pending) { return pending.identifier() == identifier; });
    }
    auto task = std::make_shared<BGTask>(identifier);
    queueOf(*found).async([handler = found->handler, task] { handler(task); });
    return task;
}

bool BGTaskScheduler::expireTask(const std::shared_ptr<BGTask>& task) {
    if (!task || task->isCompleted()) return false;
    auto found = registration(task->identifier());
    if (!found) return false;
    queueOf(*found).async([task] {
        // Read when the block runs, not when it is queued: a task that completes in between has
        // dropped its handler, and nothing runs.
        if (auto handler = task->expirationHandler()) handler();
    });
    return true;
}

void BGTaskScheduler::reset() {
    std::lock_guard lock(mutex_);
    registrations_.clear();
    pending_.clear();
    refusals_.clear();
}
