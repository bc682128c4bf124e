#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A unit of work for an operation queue. Always owned by a std::shared_ptr.
//
// A synchronous operation does its work in main(), called by the base start(). An asynchronous
// one overrides start() and the status flags and ends only when it reports isFinished; it says
// so through willChangeValueForKey/didChangeValueForKey around each change of its state. Those
// hooks also notify every key whose keyPathsForValuesAffectingValueForKey names the changed key
// (a subclass that keeps one "state" answers {"state"} for the flags), on the changing thread.
// The status flags may be read from any thread.
class Operation : public std::enable_shared_from_this<Operation> {
public:
    using StateObserver = std::function<void(Operation& operation, const std::string& key, bool prior)>;
    using ObserverID = std::uint64_t;

    Operation() = default;
    virtual ~Operation() = default;
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    // Runs main() unless cancelled, then finishes. Does nothing once started.
    virtual void start();
    virtual void main() {}
    // Marks the operation cancelled; one that has not started becomes ready, so that its queue
    // starts it and it finishes at once. A started operation keeps executing.
    virtual void cancel();

    // Ready once every dependency has finished, or once cancelled.
    virtual bool isReady() const;
    virtual bool isExecuting() const;
    virtual bool isFinished() const;
    virtual bool isCancelled() const;
    virtual bool isAsynchronous() const { return false; }

    void addDependency(const std::shared_ptr<Operation>& operation);
    void removeDependency(const std::shared_ptr<Operation>& operation);
    std::vector<std::shared_ptr<Operation>> dependencies() const;

    // Runs once, on a later turn of the main run loop, after the operation has finished.
    void setCompletionBlock(std::function<void()> block);
    std::function<void()> completionBlock() const;

    // The keys observed: "isReady", "isExecuting", "isFinished", "isCancelled", "isAsynchronous",
    // and any key a subclass announces. Observers hear each change twice: prior, then after.
    ObserverID addStateObserver(StateObserver observer);
    void removeStateObserver(ObserverID id);
    void willChangeValueForKey(const std::string& key);
    void didChangeValueForKey(const std::string& key);
    // The keys whose change changes the value of `key`; none in the base.
    virtual std::set<std::string> keyPathsForValuesAffectingValueForKey(const std::string& key) const;

private:
    void notify(const std::string& key, bool prior);
    void finishedIfNeeded();

    mutable std::mutex mutex_;
    bool executing_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
    std::vector<std::shared_ptr<Operation>> dependencies_;
    std::map<const Operation*, ObserverID> dependencyObservers_;
    std::map<ObserverID, std::shared_ptr<StateObserver>> observers_;
    ObserverID nextObserver_ = 1;
    std::function<void()> completionBlock_;
    std::atomic<bool> completed_{false};
};
