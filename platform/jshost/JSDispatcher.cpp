/*
 * Posting and invalidating share one lock, so no post begins once invalidate has returned.
 */
#include "platform/jshost/JSDispatcher.h"

bool JSDispatcher::runAsync(Task task) {
    std::lock_guard lock(mutex_);
    if (!post_) return false;
    post_(std::move(task));
    return true;
}

void JSDispatcher::invalidate() {
    std::lock_guard lock(mutex_);
    post_ = nullptr;
}
