#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// The worker threads behind every background dispatch queue.
class ThreadPool {
public:
    static ThreadPool& shared();

    void submit(std::function<void()> task);

private:
    explicit ThreadPool(unsigned threads);
    void work();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
};
