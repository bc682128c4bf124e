#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

using UIBackgroundTaskIdentifier = std::uint64_t;
inline constexpr UIBackgroundTaskIdentifier UIBackgroundTaskInvalid = 0;

// The application's background tasks: work that asks for time to finish after the app has left
// the foreground. Headless, so a task only records the request; the host may expire the open
// ones when it is about to stop. Thread-safe.
class UIBackgroundTasks {
public:
    using ExpirationHandler = std::function<void()>;

    static UIBackgroundTasks& shared();

    UIBackgroundTaskIdentifier beginBackgroundTaskWithExpirationHandler(ExpirationHandler handler);
    // Ending an identifier that is not open (or invalid) does nothing.
    void endBackgroundTask(UIBackgroundTaskIdentifier identifier);

    // Tasks begun and not yet ended.
    std::size_t openBackgroundTaskCount() const;
    // The system ran out of background time: every open task's handler runs once.
    void expireBackgroundTasks();

private:
    UIBackgroundTasks() = default;

    mutable std::mutex mutex_;
    std::map<UIBackgroundTaskIdentifier, ExpirationHandler> tasks_;
    UIBackgroundTaskIdentifier nextTask_ = 1;
};
