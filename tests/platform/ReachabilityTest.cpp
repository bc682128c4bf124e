/*
 * Checks how the network status is worked out and how changes to it are announced. The first test
 * gives hand-made interface lists to the status rule. The second runs the shared monitor on the
 * main loop, first with the machine's real interfaces and then with simulated statuses, collecting
 * what the notifications carry; it needs a monitor that nothing has started before.
 */
#include <gtest/gtest.h>
#include <net/if.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/network/Reachability.h"

namespace {
// An interface needs both flags to count; the table below has a case lacking each one, and both
// are unreachable.
constexpr unsigned kUpAndRunning = IFF_UP | IFF_RUNNING;
}  // namespace

TEST(ReachabilityTest, StatusFollowsTheInterfacesThatCanCarryTraffic) {
    using R = Reachability;
    struct Case {
        const char* what;
        // Each interface is a name, its flags and whether it has an address that counts, which a
        // link-local one does not. The name tells cellular (wwan0) from the rest, and wired eth0
        // is reported as WiFi.
        std::vector<R::Interface> interfaces;
        R::Status expected;
    } cases[] = {
        {"nothing", {}, R::NotReachable},
        {"loopback only", {{"lo", kUpAndRunning | IFF_LOOPBACK, true}}, R::NotReachable},
        {"ethernet up with an address",
         {{"lo", kUpAndRunning | IFF_LOOPBACK, true}, {"eth0", kUpAndRunning, true}},
         R::ReachableViaWiFi},
        {"ethernet down", {{"eth0", IFF_RUNNING, true}}, R::NotReachable},
        {"ethernet up without carrier", {{"eth0", IFF_UP, true}}, R::NotReachable},
        {"ethernet with only a link-local address", {{"eth0", kUpAndRunning, false}}, R::NotReachable},
        {"cellular only", {{"wwan0", kUpAndRunning, true}}, R::ReachableViaWWAN},
        {"cellular and wifi",
         {{"wwan0", kUpAndRunning, true}, {"wlan0", kUpAndRunning, true}},
         R::ReachableViaWiFi},
    };
    for (const auto& c : cases) EXPECT_EQ(R::statusForInterfaces(c.interfaces), c.expected) << c.what;
}

TEST(ReachabilityTest, MonitoringReportsTheMachineStateThenSimulationTakesOver) {
    RunLoop::main().useVirtualClock();
    auto& monitor = Reachability::sharedManager();
    std::vector<int> posted;
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        Reachability::DidChangeNotification, [&](const NSNotification& note) {
            EXPECT_TRUE(RunLoop::main().isMainThread());
            posted.push_back(
                static_cast<int>(note.userInfo.find(Reachability::NotificationStatusItem)->asInt64()));
        });

    EXPECT_EQ(monitor.networkReachabilityStatus(), Reachability::Unknown);
    monitor.startMonitoring();
    RunLoop::main().runUntilIdle();
    // The expected value is worked out from the same machine, so the test holds with or without a
    // network.
    auto machine = Reachability::statusForInterfaces(Reachability::currentInterfaces());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], machine);
    EXPECT_EQ(monitor.networkReachabilityStatus(), machine);

    monitor.simulateStatus(Reachability::NotReachable);
    monitor.startMonitoring();  // the machine is no longer watched
    monitor.simulateStatus(Reachability::ReachableViaWWAN);
    EXPECT_EQ(posted.size(), 1u);  // posted on the main queue, not from here
    RunLoop::main().runUntilIdle();
    // NotReachable is 0 and ReachableViaWWAN is 1. Both simulated statuses are posted in order
    // although they were set before the loop ran, and the second startMonitoring adds nothing.
    EXPECT_EQ(posted, (std::vector<int>{machine, 0, 1}));
    EXPECT_EQ(monitor.networkReachabilityStatus(), Reachability::ReachableViaWWAN);
    // The observer refers to locals of this test, so it must be gone before they are.
    NSNotificationCenter::defaultCenter().removeObserver(token);
}
