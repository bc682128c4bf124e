#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

// The worker threads behind every background dispatch queue.
class ThreadPool {
public:
    static ThreadPool& shared();

    void submit(std::function<void()> task);

private:
    // A worker waiting for work, on a condition of its own.
    struct IdleWorker {
        std::condition_variable wake;
        bool woken = false;
    };

    explicit ThreadPool(unsigned threads);
    void work();

    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    // The workers waiting, the one that began to wait last at the back: work goes to it, whose
    // processor is the likeliest still to be awake.
    std::vector<IdleWorker*> idle_;
};
