/*
 * Feeds location fixes and statuses by hand to the shared request manager and checks which answers
 * its requests give, and when. Time is the main run loop's clock, moved on by the tests, so
 * timeouts and the age of a fix need no real waiting. Answers reach the recorder only while the
 * run loop runs, so a test delivers, runs the loop, and then compares the recorded strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/corelocation/CLLocationManager.h"
#include "platform/corelocation/LocationRequestManager.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/AppHomeFixture.h"

namespace {
using Accuracy = LocationRequestManager::Accuracy;
using Status = LocationRequestManager::Status;

// The manager and the location settings are shared by the whole process, so both are reset before
// and after each test. Authorization is granted after the reset, which would otherwise leave it
// undecided.
class LocationRequestManagerTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        CLLocationManager::reset();
        CLLocationManager::setAuthorizationStatus(CLAuthorizationStatus::AuthorizedWhenInUse);
        manager().reset();
    }
    void TearDown() override {
        manager().reset();
        CLLocationManager::reset();
        AppHomeFixture::TearDown();
    }
    static LocationRequestManager& manager() { return LocationRequestManager::shared(); }
    // The age is taken off the run loop's present time, so a fix grows older when a test advances
    // the clock after making it.
    static CLLocation fix(double accuracy, double age = 0) {
        return CLLocation({1, 2}, accuracy, RunLoop::main().now() - age);
    }
    // Keeps "<status>/<level>" of every answer, with "+" when a fix came with it.
    LocationRequestManager::Block recorder() {
        // The block captures the fixture, so it must not be called once the test object is gone.
        // An entry of "0/3+" reads as status 0, level 3 (Block), with a fix.
        return [this](const std::optional<CLLocation>& location, Accuracy achieved, Status status) {
            answers.push_back(std::to_string(static_cast<int>(status)) + "/" +
                              std::to_string(static_cast<int>(achieved)) + (location ? "+" : ""));
        };
    }
    std::vector<std::string> answers;
};

TEST_F(LocationRequestManagerTest, AFixAchievesTheHighestLevelWhoseLimitsItMeets) {
    RunLoop::main().advance(1000);
    struct Case {
        double accuracy;
        double age;
        Accuracy level;
    };
    // A fix has to meet both limits of a level, and a value equal to a limit still passes: 15 m at
    // 15 s is House, 16 m is Block. One missed limit is enough to drop a level, so 50 m at 61 s is
    // only Neighborhood. A negative accuracy achieves nothing.
    for (const Case& c :
         {Case{5, 5, Accuracy::Room}, Case{5, 5.5, Accuracy::House}, Case{15, 15, Accuracy::House},
          Case{16, 0, Accuracy::Block}, Case{100, 60, Accuracy::Block}, Case{50, 61, Accuracy::Neighborhood},
          Case{1000, 300, Accuracy::Neighborhood}, Case{5000, 600, Accuracy::City},
          Case{5001, 0, Accuracy::None}, Case{10, 601, Accuracy::None}, Case{-1, 0, Accuracy::None}}) {
        EXPECT_EQ(LocationRequestManager::achievedAccuracyOfLocation(fix(c.accuracy, c.age)), c.level)
            << c.accuracy << " m, " << c.age << " s";
    }
}

TEST_F(LocationRequestManagerTest, OneShotRequestsEndOnceAtTheLevelTheTimeoutOrARefusal) {
    manager().requestLocationWithDesiredAccuracy(Accuracy::Block, 10, recorder());
    manager().deliverLocation(fix(500));
    RunLoop::main().advance(5);
    EXPECT_TRUE(answers.empty());
    manager().deliverLocation(fix(80));
    // Runs well past the 10 s timeout, so a second answer from the finished request would show up.
    RunLoop::main().advance(20);
    EXPECT_EQ(answers, std::vector<std::string>{"0/3+"});
    EXPECT_EQ(manager().activeRequestCount(), 0u);

    // Undecided until the end: not determined, with the best fix seen.
    answers.clear();
    CLLocationManager::reset();
    manager().requestLocationWithDesiredAccuracy(Accuracy::Block, 10, recorder());
    manager().deliverLocation(fix(900));
    manager().deliverLocation(fix(3000));
    RunLoop::main().advance(10);
    // The better fix of 900 m (level 2) is reported, not the later one of 3000 m (level 1).
    EXPECT_EQ(answers, std::vector<std::string>{"2/2+"});

    answers.clear();
    CLLocationManager::setLocationServicesEnabled(false);
    auto requestID = manager().requestLocationWithDesiredAccuracy(Accuracy::Block, 10, recorder());
    auto cancelled = manager().requestLocationWithDesiredAccuracy(Accuracy::Room, 10, recorder());
    // The manager aims for the most demanding request still active, so cancelling the Room request
    // brings it back to Block.
    EXPECT_EQ(manager().desiredAccuracy(), Accuracy::Room);
    manager().cancelLocationRequest(cancelled);
    EXPECT_EQ(manager().desiredAccuracy(), Accuracy::Block);
    EXPECT_TRUE(answers.empty());  // never inside the call
    RunLoop::main().advance(30);
    EXPECT_EQ(answers, std::vector<std::string>{"5/0"});
    manager().cancelLocationRequest(requestID);  // finished: ignored
}

// A subscription reports fixes that fall short of its level too, with the level they reach: 3000 m
// gives "0/1+". A refusal is passed on without ending it, so the fix after it still arrives, and
// the answers keep the order of delivery.
TEST_F(LocationRequestManagerTest, ASubscriptionHearsEveryUpdateUntilCancelled) {
    auto requestID = manager().subscribeToLocationUpdatesWithDesiredAccuracy(Accuracy::House, recorder());
    manager().deliverLocation(fix(3000));
    manager().deliverStatus(Status::ServicesDenied);
    manager().deliverLocation(fix(10));
    EXPECT_TRUE(answers.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::string>{"0/1+", "3/0", "0/4+"}));
    manager().cancelLocationRequest(requestID);
    manager().deliverLocation(fix(10));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(manager().desiredAccuracy(), Accuracy::None);
}
}  // namespace
