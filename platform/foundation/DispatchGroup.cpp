/*
 * Counts entries under a mutex and parks notify blocks until the count falls to zero.
 */
#include "platform/foundation/DispatchGroup.h"

#include "platform/foundation/DispatchQueue.h"

void DispatchGroup::enter() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void DispatchGroup::leave() {
    std::vector<std::pair<DispatchQueue*, Task>> due;
    {
        std::lock_guard lock(mutex_);
        if (count_ == 0) return;
        if (--count_ == 0) due.swap(waiting_);
    }
    // The blocks were swapped out under the lock and are queued outside it, so a queue may call
    // back into the group.
    for (auto& [queue, task] : due) queue->async(std::move(task));
}

void DispatchGroup::notify(DispatchQueue& queue, Task task) {
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0) {
            waiting_.emplace_back(&queue, std::move(task));
            return;
        }
    }
    queue.async(std::move(task));
}
