#include "platform/backgroundtasks/BGTaskScheduler.h"

#include "platform/backgroundtasks/BGTask.h"
#include "platform/foundation/DispatchQueue.h"

BGTaskScheduler& BGTaskScheduler::sharedScheduler() {
    static BGTaskScheduler* scheduler = new BGTaskScheduler();
    return *scheduler;
}

bool BGTaskScheduler::registerForTaskWithIdentifier(const std::string& identifier,
                                                    std::shared_ptr<DispatchQueue> queue,
                                                    LaunchHandler launchHandler) {
    std::lock_guard lock(mutex_);
    for (const auto& registration : registrations_) {
        if (registration.identifier == identifier) return false;
    }
    registrations_.push_back({identifier, std::move(queue), std::move(launchHandler)});
    return true;
}

std::vector<std::string> BGTaskScheduler::registeredIdentifiers() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> identifiers;
    for (const auto& registration : registrations_) identifiers.push_back(registration.identifier);
    return identifiers;
}

bool BGTaskScheduler::launchTask(const std::string& identifier) {
    Registration found;
    {
        std::lock_guard lock(mutex_);
        bool exists = false;
        for (const auto& registration : registrations_) {
            if (registration.identifier == identifier) {
                found = registration;
                exists = true;
            }
        }
        if (!exists) return false;
    }
    auto task = std::make_shared<BGTask>(identifier);
    auto handler = found.handler;
    DispatchQueue& queue =
        found.queue ? *found.queue : DispatchQueue::global(DispatchQueue::Priority::Background);
    queue.async([handler, task] { handler(task); });
    return true;
}

void BGTaskScheduler::reset() {
    std::lock_guard lock(mutex_);
    registrations_.clear();
}
