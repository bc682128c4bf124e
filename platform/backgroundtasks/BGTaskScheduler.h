#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backgroundtasks/BGAppRefreshTaskRequest.h"
#include "platform/foundation/NSError.h"

class BGTask;
class DispatchQueue;

// The system's scheduler of background tasks: the app registers one launch handler per
// permitted identifier while it launches and submits requests for later runs; the system
// later runs the handler with a task. Thread-safe.
class BGTaskScheduler {
public:
    using LaunchHandler = std::function<void(const std::shared_ptr<BGTask>& task)>;

    static BGTaskScheduler& sharedScheduler();

    // With no queue the handler runs on a background queue of the system. False when the
    // identifier already has a handler.
    bool registerForTaskWithIdentifier(const std::string& identifier, std::shared_ptr<DispatchQueue> queue,
                                       LaunchHandler launchHandler);
    // Identifiers with a launch handler, in the order registered.
    std::vector<std::string> registeredIdentifiers() const;

    // A request replaces the pending one of its identifier. False, with the reason in `error`,
    // when the system refuses it.
    bool submitTaskRequest(const BGAppRefreshTaskRequest& request, std::optional<NSError>& error);
    // Requests submitted and not yet run, in the order submitted.
    std::vector<BGAppRefreshTaskRequest> pendingTaskRequests() const;
    // Requests for the identifier are refused from now on with an error of that description
    // (tests); no description accepts them again.
    void refuseRequestsForIdentifier(const std::string& identifier,
                                     std::optional<std::string> localizedDescription);

    // The system runs a task of that identifier now, on the queue of its registration, and
    // takes its pending request (drivers and tests); nothing when no handler is registered.
    std::shared_ptr<BGTask> launchTask(const std::string& identifier);
    // The system takes the time of a launched task back: its expiration handler, if any, runs on
    // the queue of its registration. False when the task has already completed.
    bool expireTask(const std::shared_ptr<BGTask>& task);

    // Forgets every registration, request and refusal (tests).
    void reset();

private:
    BGTaskScheduler() = default;

    struct Registration {
        std::string identifier;
        std::shared_ptr<DispatchQueue> queue;
        LaunchHandler handler;
    };
    std::optional<Registration> registration(const std::string& identifier) const;
    static DispatchQueue& queueOf(const Registration& registration);

    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
    std::vector<BGAppRefreshTaskRequest> pending_;
    std::map<std::string, std::string> refusals_;
};
