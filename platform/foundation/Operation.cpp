/*
 * Takes a unit of work from waiting to finished and tells observers about each flag change on the
 * thread that makes it. start() drives the base sequence, with main() between the executing and
 * finished changes. Flags, dependencies and observers are guarded by mutex_, which is not
 * recursive, so announcements are made with it released: observers may call straight back into the
 * operation. Each didChangeValueForKey() also checks for completion and hands the completion block
 * to the main queue once.
 */
#include "platform/foundation/Operation.h"

#include <algorithm>

#include "platform/foundation/DispatchQueue.h"

namespace {
// The keys notify() tests for dependence on a changed key.
const char* const kStatusKeys[] = {"isReady", "isExecuting", "isFinished", "isCancelled", "isAsynchronous"};
}

void Operation::start() {
    {
        std::lock_guard lock(mutex_);
        if (executing_ || finished_) return;
    }
    // Cancelled before starting: main() is skipped, but finishing is still announced so that
    // operations depending on this one can become ready.
    if (isCancelled()) {
        willChangeValueForKey("isFinished");
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        didChangeValueForKey("isFinished");
        return;
    }
    willChangeValueForKey("isExecuting");
    {
        std::lock_guard lock(mutex_);
        executing_ = true;
    }
    didChangeValueForKey("isExecuting");

    // Runs on the calling thread with no lock held, so cancel() and the flags can be used
    // meanwhile.
    main();

    willChangeValueForKey("isExecuting");
    willChangeValueForKey("isFinished");
    {
        std::lock_guard lock(mutex_);
        // Both flags change in one locked step before either is announced, so an observer told
        // about isExecuting already finds the operation finished.
        executing_ = false;
        finished_ = true;
    }
    didChangeValueForKey("isExecuting");
    didChangeValueForKey("isFinished");
}

void Operation::cancel() {
    {
        std::lock_guard lock(mutex_);
        if (cancelled_ || finished_) return;
    }
    willChangeValueForKey("isCancelled");
    // Cancelling overrides unfinished dependencies in isReady(), so readiness is announced as
    // well.
    willChangeValueForKey("isReady");
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    didChangeValueForKey("isCancelled");
    didChangeValueForKey("isReady");
}

bool Operation::isReady() const {
    std::vector<std::shared_ptr<Operation>> dependencies;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_) return true;
        // Copied so that the dependencies' own locks are taken after this one is released. An
        // empty list counts as ready.
        dependencies = dependencies_;
    }
    return std::all_of(dependencies.begin(), dependencies.end(),
                       [](const auto& d) { return d->isFinished(); });
}

bool Operation::isExecuting() const {
    std::lock_guard lock(mutex_);
    return executing_;
}

bool Operation::isFinished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

bool Operation::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void Operation::addDependency(const std::shared_ptr<Operation>& operation) {
    // An operation waiting for itself could never become ready.
    if (!operation || operation.get() == this) return;
    {
        std::lock_guard lock(mutex_);
        if (dependencyObservers_.count(operation.get())) return;
    }
    // Readiness changes when a dependency finishes; say so, so that a queue looks again.
    std::weak_ptr<Operation> weakSelf = weak_from_this();
    auto id =
        operation->addStateObserver([weakSelf](Operation& dependency, const std::string& key, bool prior) {
            // The value is checked as well as the key, since a subclass with a single "state"
            // announces isFinished at every state change, for instance when it begins executing.
            if (prior || key != "isFinished" || !dependency.isFinished()) return;
            if (auto self = weakSelf.lock()) {
                self->willChangeValueForKey("isReady");
                self->didChangeValueForKey("isReady");
            }
        });
    willChangeValueForKey("isReady");
    {
        std::lock_guard lock(mutex_);
        dependencies_.push_back(operation);
        dependencyObservers_[operation.get()] = id;
    }
    // Also covers a dependency that had finished before it was added: a queue told here looks
    // again and finds it done.
    didChangeValueForKey("isReady");
}

void Operation::removeDependency(const std::shared_ptr<Operation>& operation) {
    if (!operation) return;
    // 0 means no observer, as identifiers start at 1.
    ObserverID id = 0;
    willChangeValueForKey("isReady");
    {
        std::lock_guard lock(mutex_);
        auto found = dependencyObservers_.find(operation.get());
        if (found != dependencyObservers_.end()) {
            id = found->second;
            dependencyObservers_.erase(found);
        }
        std::erase(dependencies_, operation);
    }
    // Done after mutex_ is released because it locks the other operation's mutex.
    if (id) operation->removeStateObserver(id);
    didChangeValueForKey("isReady");
}

std::vector<std::shared_ptr<Operation>> Operation::dependencies() const {
    std::lock_guard lock(mutex_);
    return dependencies_;
}

void Operation::setCompletionBlock(std::function<void()> block) {
    std::lock_guard lock(mutex_);
    // Must be set before the operation finishes, as finishedIfNeeded() takes the block only once.
    completionBlock_ = std::move(block);
}

std::function<void()> Operation::completionBlock() const {
    std::lock_guard lock(mutex_);
    return completionBlock_;
}

Operation::ObserverID Operation::addStateObserver(StateObserver observer) {
    std::lock_guard lock(mutex_);
    ObserverID id = nextObserver_++;
    // Held by shared_ptr so that a notify() already under way can still call an observer that is
    // removed meanwhile.
    observers_.emplace(id, std::make_shared<StateObserver>(std::move(observer)));
    return id;
}

void Operation::removeStateObserver(ObserverID id) {
    std::lock_guard lock(mutex_);
    observers_.erase(id);
}

void Operation::willChangeValueForKey(const std::string& key) {
    notify(key, true);
}

void Operation::didChangeValueForKey(const std::string& key) {
    // An observer may drop the last other reference (a queue releasing a finished operation).
    auto keepAlive = weak_from_this().lock();
    notify(key, false);
    finishedIfNeeded();
}

std::set<std::string> Operation::keyPathsForValuesAffectingValueForKey(const std::string&) const {
    return {};
}

void Operation::notify(const std::string& key, bool prior) {
    std::vector<std::string> keys{key};
    for (const char* status : kStatusKeys) {
        // With {"state"} answered for isExecuting and isFinished, a change of "state" notifies
        // "state", then isExecuting, then isFinished.
        if (key != status && keyPathsForValuesAffectingValueForKey(status).count(key))
            keys.emplace_back(status);
    }
    std::vector<std::shared_ptr<StateObserver>> observers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, observer] : observers_) observers.push_back(observer);
    }
    for (const auto& changed : keys) {
        for (const auto& observer : observers) (*observer)(*this, changed, prior);
    }
}

void Operation::finishedIfNeeded() {
    // isFinished() is tested first so that an unfinished operation does not use up completed_; the
    // exchange then lets one caller through.
    if (!isFinished() || completed_.exchange(true)) return;
    std::function<void()> block;
    {
        std::lock_guard lock(mutex_);
        // Moving the block out lets it run and release its captures independently of this
        // operation.
        block = std::move(completionBlock_);
        completionBlock_ = nullptr;
    }
    if (block) DispatchQueue::main().async(std::move(block));
}
