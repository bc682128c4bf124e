#pragma once

#include <atomic>

// The network activity indicator of the HTTP client: while it is enabled, it shows whenever a
// transfer is in flight. The client counts its transfers here. Thread-safe.
class NetworkActivityIndicatorManager {
public:
    static NetworkActivityIndicatorManager& sharedManager();

    bool isEnabled() const { return enabled_.load(); }
    void setEnabled(bool enabled) { enabled_.store(enabled); }

    void incrementActivityCount() { ++activityCount_; }
    void decrementActivityCount();
    int activityCount() const { return activityCount_.load(); }

    bool isNetworkActivityIndicatorVisible() const { return isEnabled() && activityCount() > 0; }

private:
    NetworkActivityIndicatorManager() = default;

    std::atomic<bool> enabled_{false};
    std::atomic<int> activityCount_{0};
};
