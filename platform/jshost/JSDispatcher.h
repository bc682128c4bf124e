#pragma once

#include <functional>
#include <mutex>

// Hands work to a script runtime's thread from any thread. The owner of that thread
// invalidates the dispatcher before the thread and its runtime go; work handed over after that
// is dropped.
class JSDispatcher {
public:
    using Task = std::function<void()>;
    using Post = std::function<void(Task task)>;

    explicit JSDispatcher(Post post) : post_(std::move(post)) {}

    // False when the work was dropped.
    bool runAsync(Task task);
    void invalidate();

private:
    std::mutex mutex_;
    Post post_;
};
