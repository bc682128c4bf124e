/*
 * Runs posted tasks one by one on a thread of its own, fed by a queue in State. async() counts the
 * work and queues the task; loop() takes it out, runs it and ends the count.
 */
#include "platform/foundation/RunLoopThread.h"

#include "platform/foundation/BlockingCall.h"
#include "platform/foundation/QueuedWork.h"
#include "platform/foundation/RunLoop.h"

RunLoopThread::RunLoopThread(std::string name)
    : name_(std::move(name)), state_(std::make_shared<State>()), thread_([state = state_] { loop(state); }) {}

RunLoopThread::~RunLoopThread() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->ready.notify_all();
    // The last owner may be a task on this very thread: it cannot wait for itself.
    if (isCurrent()) {
        // The thread holds its own share of State, so it still drains the queue.
        thread_.detach();
    } else {
        thread_.join();
    }
}

void RunLoopThread::async(Task task) {
    // Counted before it is queued, so the thread cannot end the work before it began.
    QueuedWork::begin();
    {
        std::lock_guard lock(state_->mutex);
        state_->tasks.push_back(std::move(task));
    }
    state_->ready.notify_one();
}

void RunLoopThread::sync(const Task& task) {
    if (isCurrent()) {
        task();
        return;
    }
    BlockingCall::run([this](Task posted) { async(std::move(posted)); }, task);
}

void RunLoopThread::loop(const std::shared_ptr<State>& state) {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(state->mutex);
            state->ready.wait(lock, [&] { return state->stopping || !state->tasks.empty(); });
            // Empty here means stopping: queued tasks run before the thread ends.
            if (state->tasks.empty()) return;
            task = std::move(state->tasks.front());
            state->tasks.pop_front();
        }
        task();
        task = nullptr;  // what the task held goes before the work counts as done
        QueuedWork::end();
    }
}
