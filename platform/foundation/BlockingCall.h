#pragma once

#include <functional>

// A call made on another thread that the caller waits for: the synchronous form of the
// queues' and threads' asynchronous hand-over.
class BlockingCall {
public:
    using Task = std::function<void()>;

    BlockingCall() = delete;

    // Hands a task that runs `task` to `post`, which runs it on another thread, and returns
    // once it has run. The caller must not be the thread that runs it.
    static void run(const std::function<void(Task)>& post, const Task& task);
};
