/*
 * Checks the current date under the virtual clock and date formatting across a change of the
 * device's time zone.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSTimeZone.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/AppHomeFixture.h"

class CalendarDateTest : public AppHomeFixture {
protected:
    // The local zone is shared by the whole process, so a zone set in one test would shift the
    // formatted dates of later ones.
    void TearDown() override {
        NSTimeZone::setLocalTimeZone("UTC");
        AppHomeFixture::TearDown();
    }
};

TEST_F(CalendarDateTest, UnderTheVirtualClockTodayMovesOnlyWithIt) {
    RunLoop::main().setVirtualEpoch(1709769600);  // 2024-03-07 00:00 UTC
    // Exact equality holds because real time passing between the calls does not count.
    EXPECT_EQ(NSDate::date(), NSDate(1709769600));
    RunLoop::main().advance(90);
    EXPECT_EQ(NSDate::date(), NSDate(1709769690));
}

TEST_F(CalendarDateTest, AFormatterWithoutAZoneFollowsTheDevicesZoneAsItChanges) {
    // This formatter gets no zone, so it must look up the local one at each use rather than keep
    // the one it was created under.
    NSDateFormatter device;
    device.setDateFormat("yyyy-MM-dd HH:mm");
    NSDateFormatter utc;
    utc.setDateFormat("yyyy-MM-dd HH:mm");
    utc.setTimeZone(NSTimeZone("UTC"));
    NSDate midnight(1706659200);  // 2024-01-31 00:00 UTC
    EXPECT_EQ(device.stringFromDate(midnight), "2024-01-31 00:00");
    NSTimeZone::setLocalTimeZone("America/New_York");
    // New York is five hours behind UTC in January, so midnight becomes 19:00 on the day before.
    // Parsing that text in the same zone gives back the same moment.
    EXPECT_EQ(device.stringFromDate(midnight), "2024-01-30 19:00");
    EXPECT_EQ(device.dateFromString("2024-01-30 19:00"), midnight);
    EXPECT_EQ(utc.stringFromDate(midnight), "2024-01-31 00:00");
}
