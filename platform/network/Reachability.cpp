/*
 * Derives a reachability status from the network interfaces and announces its changes.
 * startMonitoring() creates an eventfd and a thread running monitor(), which reads the interfaces
 * again after each route event or polling interval and calls report() when the status differs.
 * report() moves the change to the main queue, where status_ is stored and the notification
 * posted. stopMonitoring() signals the eventfd and joins the thread. mutex_ guards thread_,
 * wakeDescriptor_ and simulated_.
 */
#include "platform/network/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"

namespace {
// Without netlink (some sandboxes) the interfaces are looked at this often instead.
constexpr int kPollingIntervalMilliseconds = 2000;

// Tests the start of the name, so "rmnet0" and "rmnet_data1" both count as cellular.
bool isCellularName(const std::string& name) {
    return name.rfind("wwan", 0) == 0 || name.rfind("rmnet", 0) == 0;
}

bool isRoutable(const sockaddr* address) {
    // getifaddrs may list an interface entry without an address.
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 16) != 0xA9FE;  // 169.254.0.0/16
    }
    if (address->sa_family == AF_INET6) {
        auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
    }
    return false;
}

int openRouteSocket() {
    // Non-blocking because monitor() reads until nothing is left. A result of -1 makes monitor()
    // fall back to timed polling.
    int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0) return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

Reachability& Reachability::sharedManager() {
    static auto* manager = new Reachability();  // its thread may run until the process ends
    return *manager;
}

Reachability::Status Reachability::statusForInterfaces(const std::vector<Interface>& interfaces) {
    bool cellular = false;
    for (const Interface& interface : interfaces) {
        if (interface.flags & IFF_LOOPBACK) continue;
        if (!(interface.flags & IFF_UP) || !(interface.flags & IFF_RUNNING) || !interface.hasRoutableAddress)
            continue;
        // The first usable interface that is not cellular decides, whatever its kind, so "eth0"
        // also reports WiFi. Cellular counts only when no such interface is found.
        if (!isCellularName(interface.name)) return ReachableViaWiFi;
        cellular = true;
    }
    return cellular ? ReachableViaWWAN : NotReachable;
}

std::vector<Reachability::Interface> Reachability::currentInterfaces() {
    std::map<std::string, Interface> byName;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return {};
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name) continue;
        // getifaddrs gives one entry per address, so entries are merged by name: an interface with
        // a link-local and a global address ends up routable.
        Interface& interface = byName[entry->ifa_name];
        interface.name = entry->ifa_name;
        interface.flags |= entry->ifa_flags;
        interface.hasRoutableAddress = interface.hasRoutableAddress || isRoutable(entry->ifa_addr);
    }
    ::freeifaddrs(list);
    std::vector<Interface> interfaces;
    for (auto& [name, interface] : byName) interfaces.push_back(std::move(interface));
    return interfaces;
}

void Reachability::startMonitoring() {
    std::lock_guard lock(mutex_);
    // Does nothing while a monitor is running or once a status has been simulated.
    if (simulated_ || thread_.joinable()) return;
    int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) return;
    wakeDescriptor_ = wake;
    // The first report is counted, so a run loop that waits for idle sees it.
    RunLoop::main().beginBackgroundWork();
    thread_ = std::thread([this, wake] { monitor(wake); });
}

void Reachability::stopMonitoring() {
    std::thread thread;
    int wake = -1;
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        // Taken out under the lock and joined outside it, so mutex_ is not held during the wait
        // and a second caller finds nothing to stop.
        thread = std::move(thread_);
        wake = wakeDescriptor_;
        wakeDescriptor_ = -1;
    }
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wake, &one, sizeof one);
    // The descriptor is closed only after the join, because monitor() polls it until it exits.
    thread.join();
    ::close(wake);
}

void Reachability::simulateStatus(Status status) {
    {
        std::lock_guard lock(mutex_);
        // Set before stopping, so startMonitoring() cannot bring the monitor back afterwards.
        simulated_ = true;
    }
    stopMonitoring();
    // Raised after the monitor has stopped: a report it queued under generation 0 now meets 1 and
    // is dropped.
    ++generation_;
    report(status, false);
}

void Reachability::report(Status status, bool fromMonitor) {
    std::uint64_t generation = generation_.load();
    DispatchQueue::main().async([this, status, fromMonitor, generation] {
        // A report the monitor made before a simulated status took over is dropped.
        if (fromMonitor && generation != generation_.load()) return;
        // Stored before posting, so observers that ask for the status already get the new one.
        status_ = status;
        Value::Dictionary userInfo;
        userInfo.set(NotificationStatusItem, Value(static_cast<int>(status)));
        NSNotificationCenter::defaultCenter().postNotificationName(DidChangeNotification, nullptr,
                                                                   Value(std::move(userInfo)));
    });
}

void Reachability::monitor(int wake) {
    int route = openRouteSocket();
    Status last = statusForInterfaces(currentInterfaces());
    report(last, true);
    // Ends the work begun in startMonitoring(), once the first report is in the main queue.
    RunLoop::main().endBackgroundWork();

    for (;;) {
        pollfd descriptors[2] = {{wake, POLLIN, 0}, {route, POLLIN, 0}};
        // With a route socket it waits on both descriptors without limit; otherwise on the wake
        // descriptor alone, and a time-out (0) goes on to the check below.
        int ready = ::poll(descriptors, route >= 0 ? 2 : 1, route >= 0 ? -1 : kPollingIntervalMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || descriptors[0].revents) break;
        if (route >= 0 && descriptors[1].revents) {
            char buffer[8192];
            // The messages serve only as a signal. They are drained because leftovers would make
            // the next poll return at once.
            while (::recv(route, buffer, sizeof buffer, 0) > 0) {
            }
        }
        Status now = statusForInterfaces(currentInterfaces());
        if (now != last) {
            last = now;
            report(now, true);
        }
    }
    if (route >= 0) ::close(route);
}
