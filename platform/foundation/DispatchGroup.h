#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class DispatchQueue;

// Counts work in flight: each enter is matched by a leave, and the blocks handed to notify run
// on their queue once the count is back at zero (at once when nothing is in flight).
// Thread-safe.
class DispatchGroup {
public:
    using Task = std::function<void()>;

    void enter();
    // A leave without an enter is ignored.
    void leave();
    void notify(DispatchQueue& queue, Task task);

private:
    std::mutex mutex_;
    int count_ = 0;
    std::vector<std::pair<DispatchQueue*, Task>> waiting_;
};
