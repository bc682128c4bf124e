/*
 * Lets a script define named background tasks and keeps them recurring. defineTask installs a
 * handler in RNBackgroundTaskManager for each permitted identifier and submits the first refresh
 * request. When the system launches a task, that handler calls runTask, which sends the script one
 * event per defined name and submits the next request. mutex_ guards the table of names, which is
 * used both by script calls and by background runs.
 */
#include "app/hybrid/backgroundtasks/ReactNativeBackgroundTask.h"

#include <atomic>

#include "app/hybrid/RNBackgroundTaskManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/backgroundtasks/BGAppRefreshTaskRequest.h"
#include "platform/backgroundtasks/BGTask.h"
#include "platform/backgroundtasks/BGTaskScheduler.h"
#include "platform/foundation/NSDate.h"
#include "platform/jshost/RCTModuleRegistry.h"

TALLYVANE_REGISTER_MODULE(ReactNativeBackgroundTask, "");

namespace {
// In seconds: 15 * 60 = 900.
constexpr double kRefreshDelay = 15 * 60;
constexpr const char* kLogPrefix = "[ReactNativeBackgroundTask] ";
constexpr const char* kNoIdentifiers = "No background identifiers found or invalid format";

void log(const std::string& message) {
    DAVOLogManager::logInfoWithoutSyncingWithServer(kLogPrefix + message);
}

// The scheduler's error as the script error's user info.
Value errorValue(const NSError& error) {
    Value::Dictionary info;
    info.set("domain", error.domain());
    info.set("code", error.code());
    info.set("localizedDescription", error.localizedDescription());
    return Value(std::move(info));
}
}  // namespace

std::vector<RCTMethod> ReactNativeBackgroundTask::methodsToExport() {
    return {RCTMethod::of<ReactNativeBackgroundTask>("defineTask", 2, RCTMethodKind::Promise,
                                                     &ReactNativeBackgroundTask::defineTask)};
}

Value ReactNativeBackgroundTask::defineTask(const RCTMethodCall& call) {
    // A missing argument becomes a null Value. The reference keeps that temporary alive until the
    // method returns, so taskName below can safely refer into it.
    const Value& name = call.arguments.size() > 0 ? call.arguments[0] : Value();
    const Value& executor = call.arguments.size() > 1 ? call.arguments[1] : Value();
    if (!name.isString()) {
        log("Failed to define task: taskName is nil");
        call.reject("ERR_INVALID_TASK_NAME", "Task name must be provided", Value());
        return Value();
    }
    // The conversion only tests whether the argument can be called; the original value is what
    // gets stored.
    if (!RCTResponseSender::from(executor)) {
        log("Failed to define task: taskExecutor is nil");
        call.reject("ERR_INVALID_TASK_EXECUTOR", "Task executor must be provided", Value());
        return Value();
    }
    auto identifiers = RNBackgroundTaskManager::permittedIdentifiers();
    if (!identifiers) {
        log(kNoIdentifiers);
        call.reject("ERR_INVALID_TASK_SCHEDULER_IDENTIFIER", kNoIdentifiers, Value());
        return Value();
    }
    const std::string& taskName = name.asString();
    log("Defining task: " + taskName);

    std::optional<NSError> failure;
    // Handlers belong to identifiers, not to task names, so a run of any identifier announces all
    // defined tasks. An empty list skips the loop and the promise resolves.
    for (const std::string& identifier : *identifiers) {
        // The handler keeps the module: a run never finds it gone.
        RNBackgroundTaskManager::shared().setHandlerForIdentifier(
            identifier, [self = shared_from_this(), identifier](const std::shared_ptr<BGTask>& task) {
                self->runTask(task, identifier);
            });
        std::optional<NSError> error;
        // The handler is already set at this point, so a launch that follows the request finds it.
        // The first refusal ends the loop: if the second of three identifiers is refused, the
        // first keeps its handler and request, the second keeps only its handler, and the third
        // gets neither.
        if (!scheduleNewBackgroundTask(identifier, &error)) {
            failure = error.value_or(NSError("", 0));
            break;
        }
    }
    {
        std::lock_guard lock(mutex_);
        // Defining the same name again replaces its executor. The entry is stored even after a
        // refusal, so a later run still announces the task.
        taskExecutors_[taskName] = executor;
    }
    if (!failure) {
        call.resolve(true);
    } else {
        const std::string& description = failure->localizedDescription();
        call.reject("ERR_SCHEDULE_TASK_FAILED",
                    description.empty() ? "Failed to schedule initial background task" : description,
                    errorValue(*failure));
    }
    return Value();
}

bool ReactNativeBackgroundTask::scheduleNewBackgroundTask(const std::string& identifier,
                                                          std::optional<NSError>* error) {
    BGAppRefreshTaskRequest request(identifier);
    // This is the earliest moment, not an appointment: a request made at second 1000 may start
    // from second 1900, whenever the system chooses.
    request.setEarliestBeginDate(NSDate(NSDate::date().timeIntervalSince1970() + kRefreshDelay));
    std::optional<NSError> refusal;
    if (BGTaskScheduler::sharedScheduler().submitTaskRequest(request, refusal)) return true;
    NSError reason = refusal.value_or(NSError("", 0));
    log("Failed to schedule task: " + reason.localizedDescription());
    // runTask passes null here, so a refused follow-up request is only logged.
    if (error) *error = std::move(reason);
    return false;
}

void ReactNativeBackgroundTask::runTask(const std::shared_ptr<BGTask>& task, const std::string& identifier) {
    // The system may take the time back while the run goes on: whichever ends it first
    // completes the task, once.
    auto completed = std::make_shared<std::atomic<bool>>(false);
    auto complete = [task, completed](bool success) {
        // exchange returns the previous value, so the first caller sees false and completes the
        // task, while a later one sees true and does nothing. The flag is shared because each copy
        // of this lambda must see the same one.
        if (!completed->exchange(true)) task->setTaskCompletedWithSuccess(success);
    };
    task->setExpirationHandler([complete] { complete(false); });

    log("Executing background task's handler");
    std::vector<std::string> names;
    {
        // Names are copied so that the lock is not held while events are sent; a defineTask call
        // in the meantime need not wait for them.
        std::lock_guard lock(mutex_);
        for (const auto& [name, executor] : taskExecutors_) names.push_back(name);
    }
    for (const std::string& name : names) {
        log("Executing task: " + name);
        Value::Dictionary body;
        body.set("taskName", name);
        sendEventWithName("onBackgroundTaskExecution", Value(std::move(body)));
    }
    // Each run asks for the next one, which keeps the task recurring. This comes before completion
    // because the system may suspend the app once the task is reported as done.
    scheduleNewBackgroundTask(identifier, nullptr);
    complete(true);
}

std::map<std::string, Value> ReactNativeBackgroundTask::taskExecutors() const {
    std::lock_guard lock(mutex_);
    return taskExecutors_;
}
