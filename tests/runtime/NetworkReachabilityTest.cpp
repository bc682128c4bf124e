/*
 * Simulates changes of network status and checks what scripts see: the answer of
 * davoCheckNetworkStatus, the callback set through davoSetNetworkCameBackCallback, and the log.
 * Each status goes through the shared Reachability manager, and the main run loop is then drained
 * so that the effects are in place before a test looks. The script counter cameBack, set up for
 * each test, records how often the callback ran.
 */
#include <gtest/gtest.h>

#include "app/runtime/DAVONetworkManager.h"
#include "platform/foundation/RunLoop.h"
#include "platform/network/Reachability.h"
#include "tests/support/ScriptFixture.h"

class NetworkReachabilityTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // The manager is shared between tests, so the status is put back to Unknown before the
        // runtime loads; otherwise a status reported by an earlier test could decide where this
        // one starts.
        report(Reachability::Unknown);
        loadRuntime();
        eval("var cameBack = 0; davoCall('davoSetNetworkCameBackCallback', function () { cameBack++; });");
    }

    void report(Reachability::Status status) {
        Reachability::sharedManager().simulateStatus(status);
        RunLoop::main().runUntilIdle();
    }
    std::string available() { return evalString("davoCall('davoCheckNetworkStatus')"); }
};

TEST_F(NetworkReachabilityTest, AnUnknownStatusCountsAsAvailable) {
    EXPECT_EQ(DAVONetworkManager::instance().reachabilityStatus(), -1);
    EXPECT_EQ(available(), "true");
    EXPECT_TRUE(DAVONetworkManager::instance().isNetworkAvailable());
}

TEST_F(NetworkReachabilityTest, TheCallbackRunsOnlyWhenTheNetworkComesBack) {
    // Each step gives the running total of callbacks, not the change. The counter rises only on
    // leaving Unknown or NotReachable for a reachable status: going from WWAN to Unknown leaves it
    // at 2, and the WiFi after that makes it 3.
    struct Step {
        Reachability::Status status;
        const char* name;
        int cameBack;
        const char* available;
    } steps[] = {
        {Reachability::ReachableViaWiFi, "Reachable via WiFi", 1, "true"},  // unknown → reachable
        {Reachability::ReachableViaWiFi, "Reachable via WiFi", 1, "true"},  // no change
        {Reachability::ReachableViaWWAN, "Reachable via WWAN", 1, "true"},  // between kinds
        {Reachability::NotReachable, "Not Reachable", 1, "false"},
        {Reachability::NotReachable, "Not Reachable", 1, "false"},
        {Reachability::ReachableViaWWAN, "Reachable via WWAN", 2, "true"},
        {Reachability::Unknown, "Unknown", 2, "true"},
        {Reachability::ReachableViaWiFi, "Reachable via WiFi", 3, "true"},
    };
    // This total ignores level and status name, while the count inside the loop wants both.
    // Together they show that each step logs exactly one line, even when the status repeats, and
    // no extra line under another name.
    int lines = countLogged("Network availability has changed to: ");
    for (const auto& step : steps) {
        int before = countLogged(std::string("[info] Network availability has changed to: ") + step.name);
        report(step.status);
        EXPECT_EQ(countLogged(std::string("[info] Network availability has changed to: ") + step.name),
                  before + 1);
        EXPECT_EQ(evalString("cameBack"), std::to_string(step.cameBack)) << step.name;
        EXPECT_EQ(available(), step.available) << step.name;
        ++lines;
    }
    EXPECT_EQ(countLogged("Network availability has changed to: "), lines);
}

TEST_F(NetworkReachabilityTest, ALaterRegistrationReplacesTheCallback) {
    report(Reachability::NotReachable);
    eval("var second = 0; davoCall('davoSetNetworkCameBackCallback', function () { second++; });");
    report(Reachability::ReachableViaWiFi);
    EXPECT_EQ(evalString("cameBack + ':' + second"), "0:1");
    // Passing null removes the callback: the network then goes away and comes back once more, and
    // both counters stay as they were.
    EXPECT_EQ(evalString("davoCall('davoSetNetworkCameBackCallback', null)"), "true");
    report(Reachability::NotReachable);
    report(Reachability::ReachableViaWiFi);
    EXPECT_EQ(evalString("cameBack + ':' + second"), "0:1");
}
