#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/jshost/RCTEventEmitter.h"

class BGTask;

// The new app's module "ReactNativeBackgroundTask": the scripts define named tasks; the module
// asks the system for an app refresh of every permitted identifier, and each run sends
// "onBackgroundTaskExecution" once per defined name, asks for the next refresh and completes
// the system task. Definitions come on the module's queue, runs on the scheduler's queue: the
// executors are locked, and a run sends its events from a copy of the names.
class ReactNativeBackgroundTask : public RCTEventEmitter,
                                  public std::enable_shared_from_this<ReactNativeBackgroundTask> {
public:
    static std::vector<RCTMethod> methodsToExport();
    std::vector<std::string> supportedEvents() const override { return {"onBackgroundTaskExecution"}; }

    // defineTask(name, executor): fulfils true, or rejects with the reason.
    Value defineTask(const RCTMethodCall& call);
    // Asks for a refresh of the identifier 15 minutes from now; the refusal in `error`.
    bool scheduleNewBackgroundTask(const std::string& identifier, std::optional<NSError>* error);
    // One run of a system task of the identifier.
    void runTask(const std::shared_ptr<BGTask>& task, const std::string& identifier);

    // The names of the stored executors with them, in name order.
    std::map<std::string, Value> taskExecutors() const;

private:
    mutable std::mutex mutex_;  // taskExecutors_
    std::map<std::string, Value> taskExecutors_;
};
