/*
 * Keeps a locked table of open tasks and their expiration handlers, filled by begin and emptied by
 * end.
 */
#include "platform/uikit/UIBackgroundTasks.h"

#include <vector>

UIBackgroundTasks& UIBackgroundTasks::shared() {
    // Never deleted, so it can still be used while other statics are being destroyed at exit.
    static auto* tasks = new UIBackgroundTasks();
    return *tasks;
}

UIBackgroundTaskIdentifier UIBackgroundTasks::beginBackgroundTaskWithExpirationHandler(
    ExpirationHandler handler) {
    std::lock_guard lock(mutex_);
    // Counting starts at 1, so no task is given UIBackgroundTaskInvalid, which is 0.
    UIBackgroundTaskIdentifier identifier = nextTask_++;
    tasks_.emplace(identifier, std::move(handler));
    return identifier;
}

void UIBackgroundTasks::endBackgroundTask(UIBackgroundTaskIdentifier identifier) {
    std::lock_guard lock(mutex_);
    tasks_.erase(identifier);
}

std::size_t UIBackgroundTasks::openBackgroundTaskCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void UIBackgroundTasks::expireBackgroundTasks() {
    std::vector<ExpirationHandler> handlers;
    {
        std::lock_guard lock(mutex_);
        // Copies leave the tasks open until something ends them.
        for (auto& [identifier, handler] : tasks_) handlers.push_back(handler);
    }
    // Handlers end their own tasks, which takes the lock again.
    for (auto& handler : handlers) {
        if (handler) handler();
    }
}
