#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The reachability monitor of the HTTP client: watches the machine's network interfaces on a
// background thread (route netlink events, or polling where netlink is unavailable) and posts
// DidChangeNotification on the main queue, user info NotificationStatusItem = the status as an
// integer, whenever the status changes; the first report follows startMonitoring. The network
// is reachable when an interface other than loopback is up and running with an address that is
// not link-local. Tests replace the machine's state with simulateStatus().
class Reachability {
public:
    enum Status : int { Unknown = -1, NotReachable = 0, ReachableViaWWAN = 1, ReachableViaWiFi = 2 };

    static constexpr const char* DidChangeNotification = "ReachabilityDidChangeNotification";
    static constexpr const char* NotificationStatusItem = "ReachabilityNotificationStatusItem";

    static Reachability& sharedManager();

    // Unknown until the monitor has reported. Thread-safe.
    Status networkReachabilityStatus() const { return status_.load(); }
    void startMonitoring();
    void stopMonitoring();

    // Tests: stops watching the machine for good; the status becomes the one given and the change
    // is posted on the main queue like an observed one.
    void simulateStatus(Status status);

    struct Interface {
        std::string name;
        unsigned flags = 0;               // IFF_* of the interface
        bool hasRoutableAddress = false;  // an IPv4 or IPv6 address that is not link-local
    };
    static Status statusForInterfaces(const std::vector<Interface>& interfaces);
    // The machine's interfaces as they are now.
    static std::vector<Interface> currentInterfaces();

private:
    Reachability() = default;
    void monitor(int wakeDescriptor);
    void report(Status status, bool fromMonitor);

    std::atomic<Status> status_{Unknown};
    std::atomic<std::uint64_t> generation_{0};
    std::mutex mutex_;
    std::thread thread_;
    int wakeDescriptor_ = -1;
    bool simulated_ = false;
};
