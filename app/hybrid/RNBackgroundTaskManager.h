#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class BGTask;

// The process-wide table of background-task handlers by identifier. Its launch handlers are
// registered with the system's scheduler while the app launches, before the new app exists;
// the new app's module fills in the real handlers later. The table is locked: the scheduler
// reads it on a background queue while the module writes it.
class RNBackgroundTaskManager : public NSObject {
public:
    using Handler = std::function<void(const std::shared_ptr<BGTask>& task)>;

    static RNBackgroundTaskManager& shared();
    // Registers a launch handler for every identifier of "BGTaskSchedulerPermittedIdentifiers".
    // A task launched before its identifier has a handler completes without success.
    static void setup();
    // The permitted identifiers of the app's configuration; nothing when they are missing or
    // not an array.
    static std::optional<std::vector<std::string>> permittedIdentifiers();

    void setHandlerForIdentifier(const std::string& identifier, Handler handler);
    Handler handlerForIdentifier(const std::string& identifier) const;

    // Forgets every handler (tests).
    void removeAllHandlers();

private:
    RNBackgroundTaskManager() = default;

    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
};
