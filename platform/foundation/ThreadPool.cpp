#include "platform/foundation/ThreadPool.h"

#include <algorithm>
#include <thread>

ThreadPool& ThreadPool::shared() {
    // Never destroyed: its threads serve queues until the process ends.
    static ThreadPool* pool = new ThreadPool(std::max(4u, std::thread::hardware_concurrency()));
    return *pool;
}

ThreadPool::ThreadPool(unsigned threads) {
    // The first worker starts the others, so that the thread that first hands work over (the
    // main thread, while the first page is being built) pays for one thread, not for all.
    std::thread([this, threads] {
        for (unsigned i = 1; i < threads; ++i) std::thread([this] { work(); }).detach();
        work();
    }).detach();
}

void ThreadPool::submit(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    ready_.notify_one();
}

void ThreadPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return !tasks_.empty(); });
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}
