/*
 * Checks the beta answer through a script bundle and its promise, and the soft kill by a direct
 * call in a child process.
 */
#include <gtest/gtest.h>

#include "app/hybrid/EnvironmentChecker.h"
#include "app/hybrid/RCTTestToolsBridge.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/RCTHost.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/ProbeLog.h"

class EnvironmentModulesTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        ProbeLog::reset();
    }
    void TearDown() override {
        // The main bundle is shared by the whole process, so a path left here would change the
        // answer in later tests.
        NSBundle::mainBundle().setAppStoreReceiptPath(std::nullopt);
        AppHomeFixture::TearDown();
    }
    // What the bundle's isBeta() resolved with.
    std::string isBeta() {
        // One test calls this three times, and a line left from an earlier call would end the wait
        // below at once.
        ProbeLog::reset();
        writeResource("main.jsbundle", R"(NativeModules.EnvironmentChecker.isBeta().then(function (beta) {
            NativeModules.ProbeModule.record("beta " + beta); });)");
        auto host = RCTHost::start(bundle + "/main.jsbundle");
        RunLoop::main().runUntil([] { return !ProbeLog::lines().empty(); }, 10);
        host.reset();
        RunLoop::main().runUntilIdle();
        auto lines = ProbeLog::lines();
        // A wait that runs out gives an empty string, which matches neither expected answer.
        return lines.empty() ? "" : lines.front();
    }
};

TEST_F(EnvironmentModulesTest, ABetaBuildIsToldByItsReceiptPath) {
    // No receipt path counts as no beta. The two paths below differ only in their last component.
    EXPECT_EQ(isBeta(), "beta false");
    NSBundle::mainBundle().setAppStoreReceiptPath("/app/StoreKit/sandboxReceipt");
    EXPECT_EQ(isBeta(), "beta true");
    NSBundle::mainBundle().setAppStoreReceiptPath("/app/StoreKit/receipt");
    EXPECT_EQ(isBeta(), "beta false");
}

TEST(EnvironmentModulesDeathTest, SoftKillEndsTheProcessWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // If the call returned, abort would end the child by a signal and the expected exit code 0
    // would not be met.
    EXPECT_EXIT(
        {
            ProcessExit::setHandler({});
            RCTTestToolsBridge bridge;
            bridge.softKillApp(RCTMethodCall{});
            std::fprintf(stderr, "still running\n");
            std::abort();
        },
        ::testing::ExitedWithCode(0), "");
}
