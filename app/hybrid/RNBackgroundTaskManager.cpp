#include "app/hybrid/RNBackgroundTaskManager.h"

#include <vector>

#include "platform/backgroundtasks/BGTask.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/SystemLog.h"

namespace {
constexpr const char* kPermittedIdentifiersKey = "BGTaskSchedulerPermittedIdentifiers";
}

RNBackgroundTaskManager& RNBackgroundTaskManager::shared() {
    static RNBackgroundTaskManager* manager = new RNBackgroundTaskManager();
    return *manager;
}

void RNBackgroundTaskManager::setup() {
    const Value* identifiers = NSBundle::mainBundle().objectForInfoDictionaryKey(kPermittedIdentifiersKey);
    if (!identifiers || !identifiers->isArray()) {
        SystemLog::write("[ReactNativeBackgroundTask] No background identifiers found or invalid format");
        return;
    }
    shared();
    for (const Value& identifier : identifiers->asArray()) {
        if (!identifier.isString()) continue;
        BGTaskScheduler::sharedScheduler().registerForTaskWithIdentifier(
            identifier.asString(), nullptr, [](const std::shared_ptr<BGTask>& task) {
                SystemLog::write("[ReactNativeBackgroundTask] Executing background task: " +
                                 task->identifier());
                if (auto handler = shared().handlerForIdentifier(task->identifier())) handler(task);
            });
    }
}

void RNBackgroundTaskManager::setHandlerForIdentifier(const std::string& identifier, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[identifier] = std::move(handler);
}

RNBackgroundTaskManager::Handler RNBackgroundTaskManager::handlerForIdentifier(
    const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    auto found = handlers_.find(identifier);
    return found == handlers_.end() ? nullptr : found->second;
}
