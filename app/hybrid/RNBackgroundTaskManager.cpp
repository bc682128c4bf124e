/*
 * Links the system's background task scheduler with handlers that are supplied later. setup
 * registers one launch lambda for each configured identifier, and the lambda looks up its handler
 * by the task's own identifier only at launch. A handler set or replaced after setup therefore
 * takes effect without registering again.
 */
#include "app/hybrid/RNBackgroundTaskManager.h"

#include "app/runtime/DAVOLogManager.h"
#include "platform/backgroundtasks/BGTask.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/foundation/NSBundle.h"

namespace {
constexpr const char* kPermittedIdentifiersKey = "BGTaskSchedulerPermittedIdentifiers";
}

RNBackgroundTaskManager& RNBackgroundTaskManager::shared() {
    // Allocated once and never deleted, so a task launched while the process exits still finds the
    // table and its mutex.
    static RNBackgroundTaskManager* manager = new RNBackgroundTaskManager();
    return *manager;
}

std::optional<std::vector<std::string>> RNBackgroundTaskManager::permittedIdentifiers() {
    const Value* identifiers = NSBundle::mainBundle().objectForInfoDictionaryKey(kPermittedIdentifiersKey);
    if (!identifiers || !identifiers->isArray()) return std::nullopt;
    std::vector<std::string> result;
    for (const Value& identifier : identifiers->asArray()) {
        // Entries that are not strings are skipped: an array of "a", 5, "b" gives "a" and "b". An
        // empty array gives an empty list rather than nothing, so setup then registers no handler
        // and logs no message.
        if (identifier.isString()) result.push_back(identifier.asString());
    }
    return result;
}

void RNBackgroundTaskManager::setup() {
    auto identifiers = permittedIdentifiers();
    if (!identifiers) {
        DAVOLogManager::logInfoWithoutSyncingWithServer(
            "[ReactNativeBackgroundTask] No background identifiers found or invalid format");
        return;
    }
    shared();
    for (const std::string& identifier : *identifiers) {
        BGTaskScheduler::sharedScheduler().registerForTaskWithIdentifier(
            identifier, nullptr, [](const std::shared_ptr<BGTask>& task) {
                DAVOLogManager::logInfoWithoutSyncingWithServer(
                    "[ReactNativeBackgroundTask] Executing background task: " + task->identifier());
                if (auto handler = shared().handlerForIdentifier(task->identifier())) {
                    handler(task);
                } else {
                    // Nothing of the new app wants this run yet: give the time back at once.
                    task->setTaskCompletedWithSuccess(false);
                }
            });
    }
}

void RNBackgroundTaskManager::setHandlerForIdentifier(const std::string& identifier, Handler handler) {
    std::lock_guard lock(mutex_);
    // A second handler for the same identifier replaces the first.
    handlers_[identifier] = std::move(handler);
}

RNBackgroundTaskManager::Handler RNBackgroundTaskManager::handlerForIdentifier(
    const std::string& identifier) const {
    // The handler is returned as a copy, so the lock is free again before the caller runs it, and
    // a running handler may change the table without deadlock. An unknown identifier gives an
    // empty function, which the launch lambda tests for.
    std::lock_guard lock(mutex_);
    auto found = handlers_.find(identifier);
    return found == handlers_.end() ? nullptr : found->second;
}

void RNBackgroundTaskManager::removeAllHandlers() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
}
