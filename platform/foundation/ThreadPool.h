#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The worker threads behind every background dispatch queue. A worker is started when a task
// arrives and none is waiting for work, up to the pool's limit, so a process that queues little
// runs few of them; started workers stay for the life of the process.
class ThreadPool {
public:
    static ThreadPool& shared();
    explicit ThreadPool(unsigned limit);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void submit(std::function<void()> task);
    // How many workers have been started so far.
    unsigned threadCount() const;

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    unsigned limit_;
    unsigned started_ = 0;
    unsigned waiting_ = 0;  // workers blocked for a task
};
