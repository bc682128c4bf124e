#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// A run loop on a thread of its own (the new app's script thread, for one). Work is posted
// from any thread and runs in the order posted. Each task counts as pending for the main run
// loop (QueuedWork) from its post until it has run, so runUntilIdle() and the driver's wait for an
// idle app wait for it. Destroying
// the loop runs what is still queued, then joins the thread.
class RunLoopThread {
public:
    using Task = std::function<void()>;

    explicit RunLoopThread(std::string name);
    ~RunLoopThread();
    RunLoopThread(const RunLoopThread&) = delete;
    RunLoopThread& operator=(const RunLoopThread&) = delete;

    void async(Task task);
    // Runs the task on the loop's thread and waits for it; on that thread it runs at once.
    void sync(const Task& task);
    bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
    const std::string& name() const { return name_; }

private:
    // Shared with the thread, which may outlive this object when a task destroys it.
    struct State {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<Task> tasks;
        bool stopping = false;
    };
    static void loop(const std::shared_ptr<State>& state);

    std::string name_;
    std::shared_ptr<State> state_;
    std::thread thread_;
};
