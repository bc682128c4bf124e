/*
 * Routes a task by the queue's kind: to the main run loop, straight to the thread pool, or into a
 * list that one pool job drains in order. Background work is counted in QueuedWork from the
 * hand-over until its task returns.
 */
#include "platform/foundation/DispatchQueue.h"

#include "platform/foundation/BlockingCall.h"
#include "platform/foundation/QueuedWork.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/ThreadPool.h"

DispatchQueue::DispatchQueue(Kind kind, std::string label) : kind_(kind), label_(std::move(label)) {}

DispatchQueue& DispatchQueue::main() {
    static auto* queue = new DispatchQueue(Kind::Main, "main");
    return *queue;
}

DispatchQueue& DispatchQueue::global(Priority priority) {
    // The order must match the Priority enumerators, whose values index this array.
    static auto* queues = new std::shared_ptr<DispatchQueue>[4] {
        std::make_shared<DispatchQueue>(Kind::Concurrent, "global.background"),
            std::make_shared<DispatchQueue>(Kind::Concurrent, "global.utility"),
            std::make_shared<DispatchQueue>(Kind::Concurrent, "global.default"),
            std::make_shared<DispatchQueue>(Kind::Concurrent, "global.user-initiated"),
    };
    return *queues[static_cast<int>(priority)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::serial(std::string label) {
    return std::make_shared<DispatchQueue>(Kind::Serial, std::move(label));
}

void DispatchQueue::async(Task task) {
    switch (kind_) {
        case Kind::Main:
            RunLoop::main().async(std::move(task));
            return;
        case Kind::Concurrent:
            // Counted before the pool sees it, so there is no moment when queued work looks idle.
            QueuedWork::begin();
            ThreadPool::shared().submit([task = std::move(task)] {
                task();
                QueuedWork::end();
            });
            return;
        case Kind::Serial: {
            QueuedWork::begin();
            bool start = false;
            {
                std::lock_guard lock(mutex_);
                pending_.push_back(std::move(task));
                // Only the push that finds no drain running starts one, which keeps the tasks one
                // at a time.
                if (!draining_) start = draining_ = true;
            }
            if (start) {
                // The job holds the queue alive even if its last owner lets go meanwhile.
                auto self = shared_from_this();
                ThreadPool::shared().submit([self] { self->drainSerial(); });
            }
            return;
        }
    }
}

void DispatchQueue::drainSerial() {
    for (;;) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) {
                // Cleared under the lock that saw the list empty, so a task pushed next starts a
                // new drain and isn't stranded.
                draining_ = false;
                return;
            }
            task = std::move(pending_.front());
            pending_.pop_front();
        }
        task();
        QueuedWork::end();
    }
}

void DispatchQueue::sync(Task task) {
    // Posting to the main loop and waiting on its own thread would deadlock, so the task runs
    // here.
    if (kind_ == Kind::Main && RunLoop::main().isMainThread()) {
        task();
        return;
    }
    BlockingCall::run([this](Task posted) { async(std::move(posted)); }, task);
}
