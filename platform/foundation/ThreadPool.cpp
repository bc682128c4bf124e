#include "platform/foundation/ThreadPool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <memory>
#include <thread>

ThreadPool& ThreadPool::shared() {
    // Never destroyed: its threads serve queues until the process ends.
    static ThreadPool* pool = new ThreadPool(std::max(4u, std::thread::hardware_concurrency()));
    return *pool;
}

namespace {
// Runs the body on a new thread that starts on another processor than the caller's, where one
// is allowed, and then may run on any of the caller's processors again. A scheduler that puts a
// new thread beside the thread that made it would otherwise let the new one take the caller's
// processor until it first waits, here after starting every other worker.
void startAwayFromThisProcessor(std::function<void()> body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    bool away = false;
    int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_ISSET(here, &allowed) &&
        CPU_COUNT(&allowed) > 1) {
        cpu_set_t others = allowed;
        CPU_CLR(here, &others);
        away = pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0;
    }
    auto* task = new std::function<void()>([away, allowed, body = std::move(body)] {
        if (away) sched_setaffinity(0, sizeof allowed, &allowed);
        body();
    });
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()>*>(argument));
        (*task)();
        return nullptr;
    };
    int made = pthread_create(&thread, &attributes, run, task);
    pthread_attr_destroy(&attributes);
    if (made == 0) {
        pthread_detach(thread);
        return;
    }
    // Started as any thread, then; a process that can start none fails here as it always did.
    std::thread([run, task] { run(task); }).detach();
}
}  // namespace

ThreadPool::ThreadPool(unsigned threads) {
    // The first worker starts the others, so that the thread that first hands work over (the
    // main thread, while the first page is being built) pays for one thread, not for all.
    startAwayFromThisProcessor([this, threads] {
        for (unsigned i = 1; i < threads; ++i) std::thread([this] { work(); }).detach();
        work();
    });
}

void ThreadPool::submit(std::function<void()> task) {
    IdleWorker* worker = nullptr;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (!idle_.empty()) {
            worker = idle_.back();
            idle_.pop_back();
            worker->woken = true;
        }
    }
    // Workers never end, so the one taken off the list is still there to wake.
    if (worker) worker->wake.notify_one();
}

void ThreadPool::work() {
    IdleWorker self;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            while (tasks_.empty()) {
                self.woken = false;
                idle_.push_back(&self);
                self.wake.wait(lock, [&] { return self.woken; });
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}
