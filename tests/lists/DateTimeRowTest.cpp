/*
 * Follows a date through report rows: exchange text to a moment, a moment to day text in the
 * device's zone, and a date into the picker sheet and cell. The formatters come from static
 * accessors and are shared by their callers; zone and locale are static settings too. A change to
 * one of them would reach later tests, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/lists/BaseReportListItem.h"
#include "app/lists/DateSelectionViewControllerTallyvane.h"
#include "app/lists/GenericDateTimePickerViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "platform/components/pickers/DateSelectionAction.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/NSTimeZone.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UINib.h"

class DateTimeRowTest : public ::testing::Test {
protected:
    // gtest runs this after a failed ASSERT as well, so a test that stops halfway still leaves UTC
    // and en_US behind it.
    void TearDown() override {
        NSTimeZone::setLocalTimeZone("UTC");
        NSLocale::setCurrentLocale("en_US");
        BaseReportListItem::setIsoDateTimeFormatter(nullptr);
    }
};

TEST_F(DateTimeRowTest, TheExchangeFormatIsUtcWhateverTheDeviceZoneAndTheSharedFormatterCanBeReplaced) {
    // Tokyo is nine hours ahead of UTC. A formatter that followed the device zone would read the
    // text below as 1706626800, not 1706659200.
    NSTimeZone::setLocalTimeZone("Asia/Tokyo");
    auto iso = BaseReportListItem::isoDateTimeFormatter();
    EXPECT_EQ(iso, BaseReportListItem::isoDateTimeFormatter());
    auto moment = iso->dateFromString("2024-01-31T00:00:00.000Z");
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->timeIntervalSince1970(), 1706659200);
    EXPECT_EQ(iso->stringFromDate(NSDate(1706659200.25)), "2024-01-31T00:00:00.250Z");
    // Each text fails in its own way: nothing at all, no T and no seconds, no milliseconds, and a
    // day that even a leap year lacks.
    for (const char* text : {"", "2024-01-31 00:00", "2024-01-31T00:00:00Z", "2024-02-30T00:00:00.000Z"})
        EXPECT_FALSE(iso->dateFromString(text)) << text;

    auto other = std::make_shared<NSDateFormatter>();
    other->setDateFormat("yyyy");
    BaseReportListItem::setIsoDateTimeFormatter(other);
    EXPECT_EQ(BaseReportListItem::isoDateTimeFormatter(), other);
}

TEST_F(DateTimeRowTest, TheDayFormattersAreSharedEnglishAndWorkInTheDevicesCurrentZone) {
    NSLocale::setCurrentLocale("fr_FR");
    auto day = BaseReportListItem::dayDateFormatter();
    auto medium = BaseReportListItem::mediumDateFormatter();
    EXPECT_EQ(day, BaseReportListItem::dayDateFormatter());
    EXPECT_EQ(medium, BaseReportListItem::mediumDateFormatter());
    NSDate midnight(1706659200);  // 2024-01-31 00:00 UTC
    struct Case {
        const char* zone;
        const char* day;
        const char* medium;
    } cases[] = {{"UTC", "2024-01-31", "Jan 31, 2024"}, {"America/New_York", "2024-01-30", "Jan 30, 2024"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Both formatters were fetched before this loop, so they have to pick up the zone at each
        // use. Midnight UTC is 19:00 the evening before in New York, hence the 30th.
        NSTimeZone::setLocalTimeZone(c.zone);
        EXPECT_EQ(day->stringFromDate(midnight), c.day);
        EXPECT_EQ(medium->stringFromDate(midnight), c.medium);
        auto parsed = medium->dateFromString(c.medium);
        ASSERT_TRUE(parsed);
        // The medium text carries no time of day, so the parsed moment is compared by its day and
        // not with midnight UTC.
        EXPECT_EQ(day->stringFromDate(*parsed), c.day);
    }
    EXPECT_FALSE(day->dateFromString("2024-02-30"));
    EXPECT_FALSE(medium->dateFromString("2024-03-07"));
}

TEST_F(DateTimeRowTest, SheetsAreMadeOnlyWithASelectActionAndATapWithoutAPageShowsNothing) {
    auto select = std::make_shared<DateSelectionAction>("Select", DateSelectionActionStyle::Done, nullptr);
    EXPECT_EQ(DateSelectionViewControllerTallyvane::makeDateSelectionSheet(nullptr, select, NSDate(0)),
              nullptr);
    auto sheet = DateSelectionViewControllerTallyvane::makeDateSelectionSheet(select, nullptr, NSDate(60));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->datePicker()->datePickerMode(), UIDatePickerMode::Date);
    EXPECT_EQ(sheet->datePicker()->date(), NSDate(60));

    auto objects = UINib::loadNibNamed("GenericDateTimePickerViewCell", nullptr);
    ASSERT_FALSE(objects.empty());
    auto cell = std::dynamic_pointer_cast<GenericDateTimePickerViewCell>(objects.front());
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(ViewManager::getActiveViewController(), nullptr);
    cell->setDateTime("2024-05-01T13:45:00.000Z");
    // With no active page there is nothing to present a sheet on, and the tap must leave the
    // stored text as it was.
    cell->openDatePicker(nullptr);
    EXPECT_EQ(cell->dateTime(), "2024-05-01T13:45:00.000Z");
}
