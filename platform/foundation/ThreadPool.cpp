#include "platform/foundation/ThreadPool.h"

#include <algorithm>

ThreadPool& ThreadPool::shared() {
    // Never destroyed: its threads serve queues until the process ends.
    static ThreadPool* pool = new ThreadPool(std::max(4u, std::thread::hardware_concurrency()));
    return *pool;
}

ThreadPool::ThreadPool(unsigned limit) : limit_(std::max(1u, limit)) {}

void ThreadPool::submit(std::function<void()> task) {
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // Every waiting worker may already be woken for an earlier task: one more is started
        // whenever the queue outnumbers them.
        if (tasks_.size() > waiting_ && started_ < limit_) {
            ++started_;
            start = true;
        }
    }
    if (start) {
        // The worker serves the pool for the life of the process, which never destroys it.
        std::thread([this] { work(); }).detach();
    }
    ready_.notify_one();
}

unsigned ThreadPool::threadCount() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void ThreadPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            ready_.wait(lock, [&] { return !tasks_.empty(); });
            --waiting_;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}
