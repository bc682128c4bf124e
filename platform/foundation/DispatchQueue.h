#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Dispatch queues: the main queue (the main run loop), the global concurrent queues and
// serial queues, all served by one thread pool. Work on a background queue counts as pending
// for the main run loop (QueuedWork) until it has finished, so results it posts back to the main
// queue are seen by runUntilIdle() and by the driver's wait for an idle app.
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
