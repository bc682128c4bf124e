#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Dispatch queues: the main queue (the main run loop), the global concurrent queues and
// serial queues, all served by one thread pool. Work on a background queue counts as
// pending for the main run loop until it has finished, so results it posts back to the
// main queue are seen by runUntilIdle().
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    using Task = std::function<void()>;
    enum class Priority { Background, Utility, Default, UserInitiated };

    static DispatchQueue& main();
    static DispatchQueue& global(Priority priority = Priority::Default);
    static std::shared_ptr<DispatchQueue> serial(std::string label);

    void async(Task task);
    // Runs the task on this queue and waits for it. Never call on the queue itself.
    void sync(Task task);

    const std::string& label() const { return label_; }

    // Whether a block given to a global or serial queue has not finished yet: work that may
    // still post to the main queue. A block posts what it hands back before it counts as
    // finished, so one of the two is always in sight. Thread-safe.
    static bool hasBackgroundWorkInFlight();

    enum class Kind { Main, Concurrent, Serial };
    DispatchQueue(Kind kind, std::string label);

private:
    void drainSerial();

    Kind kind_;
    std::string label_;
    std::mutex mutex_;
    std::deque<Task> pending_;
    bool draining_ = false;
};
