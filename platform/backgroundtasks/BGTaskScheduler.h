#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BGTask;
class DispatchQueue;

// The system's scheduler of background tasks: the app registers one launch handler per
// permitted identifier while it launches; the system later runs the handler with a task.
// Thread-safe.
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

    // The system runs a task of that identifier now (drivers and tests); false when no
    // handler is registered for it.
    bool launchTask(const std::string& identifier);

    // Forgets every registration (tests).
    void reset();

private:
    BGTaskScheduler() = default;

    struct Registration {
        std::string identifier;
        std::shared_ptr<DispatchQueue> queue;
        LaunchHandler handler;
    };

    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
};
