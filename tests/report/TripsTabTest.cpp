/*
 * Checks how the trips tab's delegate fills reservation, footer, header and placeholder cells and
 * works out the footer's height. Rows go from JSON through makeListItem into configure, as in the
 * reports tab, on cells loaded from their nibs. The footer also depends on a table: its height is
 * taken from the table given to didCreateTableView, so handTable has to run before a footer is
 * measured or configured. Pictures are told apart by their width, from 3 to 6.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/report/tabs/ReservationListItem.h"
#include "app/report/tabs/ReservationViewCell.h"
#include "app/report/tabs/TripsFooterListItem.h"
#include "app/report/tabs/TripsFooterViewCell.h"
#include "app/report/tabs/TripsListViewControllerDelegate.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/report/TabRowsFixture.h"

class TripsTabTest : public TabRowsFixture {
protected:
    // The files have to be in place before a cell is configured, since the delegate looks pictures
    // up by name. Each has a width of its own, so a new picture needs one that is not taken.
    void SetUp() override {
        TabRowsFixture::SetUp();
        // Widths tell the pictures apart.
        writeResource("icon_reservation_hotel.png", *ImageCodec::encodePNG(ImageBitmap(3, 3)));
        writeResource("thumbnail_reservation_hotel.png", *ImageCodec::encodePNG(ImageBitmap(4, 4)));
        writeResource("thumbnail-missing-receipt.png", *ImageCodec::encodePNG(ImageBitmap(5, 5)));
        writeResource("empty-trip.png", *ImageCodec::encodePNG(ImageBitmap(6, 6)));
    }

    // Only the height matters to the footer. The fixture keeps a reference, so the table lives as
    // long as the test needs it, and a second call hands the delegate a table of another size.
    void handTable(double height) {
        table = std::make_shared<UITableView>(CGRect(0, 0, 390, height));
        delegate.didCreateTableView(table);
    }

    // Null if the nib doesn't load; callers assert on it first. The row passes through the same
    // two delegate calls that the other tests make by hand.
    std::shared_ptr<ReservationViewCell> reservation(const std::string& data) {
        auto cell = loadCell<ReservationViewCell>("ReservationViewCell");
        if (cell) delegate.configure(cell, delegate.makeListItem(row("reservation", data)), true);
        return cell;
    }

    // The flag and the two counts are pasted in without quotes, so they arrive as a JSON boolean
    // and as numbers, not as strings.
    std::string footerData(bool shows, int inProgress, int upcoming) {
        return std::string(
                   R"({"title": "No more trips", "subtitle": "Book one", "shouldShowFooterContent": )") +
               (shows ? "true" : "false") + R"(, "numberOfInProgressReservations": )" +
               std::to_string(inProgress) + R"(, "numberOfUpComingReservations": )" +
               std::to_string(upcoming) + "}";
    }

    TripsListViewControllerDelegate delegate;
    std::shared_ptr<UITableView> table;
};

TEST_F(TripsTabTest, TheFooterLeavesRoomForThePastTripsAndNeverGoesNegative) {
    // Must come before handTable, as it checks the answer for a delegate that has no table.
    EXPECT_EQ(delegate.footerHeight(1, 0), 0) << "no table yet: a height of 0";
    handTable(800);
    // With two upcoming trips, one in progress takes another 478 - 324 = 154 points from the
    // footer. Without upcoming trips the three in progress leave 716 of the 800. Seven trips would
    // need more than the table has, and the height stays at 28 in both mixes.
    const struct {
        int inProgress;
        int upcoming;
        double height;
    } cases[] = {{3, 0, 716}, {0, 2, 478}, {1, 2, 324}, {1, 6, 28}, {0, 7, 28}};
    for (const auto& c : cases)
        EXPECT_EQ(delegate.footerHeight(c.inProgress, c.upcoming), c.height)
            << c.inProgress << "/" << c.upcoming;
    // In the taller table 800 - 716 = 84 points went to a list without upcoming trips. The same
    // amount taken from 50 would give -34, so the result is held at 0.
    handTable(50);
    EXPECT_EQ(delegate.footerHeight(2, 0), 0);
}

TEST_F(TripsTabTest, TheFooterHidesItsContentButKeepsItsBand) {
    handTable(800);
    auto cell = loadCell<TripsFooterViewCell>("TripsFooterViewCell");
    ASSERT_NE(cell, nullptr);
    // Fonts and colours are checked before the first configure, so they have to be set when the
    // cell is loaded from its nib and not with the row's data.
    EXPECT_TRUE(cell->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(18)));
    EXPECT_TRUE(same(cell->titleLabel()->textColor(), UIColorTallyvane::textHeading()));
    EXPECT_TRUE(cell->subtitleLabel()->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(16)));
    EXPECT_TRUE(same(cell->subtitleLabel()->textColor(), UIColorTallyvane::textBody()));
    EXPECT_TRUE(same(cell->contentView()->backgroundColor(), UIColorTallyvane::background()));

    // Each call reconfigures the same cell, so views hidden by the first call have to be shown
    // again by the second.
    auto configure = [&](bool shows, int inProgress, int upcoming) {
        delegate.configure(
            cell, delegate.makeListItem(row("footer", footerData(shows, inProgress, upcoming))), false);
    };
    configure(false, 0, 2);
    // The casts give the list a single element type; the image view and the labels would otherwise
    // have no common type to deduce.
    for (const std::shared_ptr<UIView>& view :
         {std::shared_ptr<UIView>(cell->iconImageView()), std::shared_ptr<UIView>(cell->titleLabel()),
          std::shared_ptr<UIView>(cell->subtitleLabel())})
        EXPECT_TRUE(view->isHidden());
    // Hidden content doesn't change the height: 478 is what footerHeight gives for 0 and 2 in a
    // table of 800. The constraint and the fitted size have to agree, or the row would be laid out
    // at another height than the band.
    EXPECT_EQ(cell->heightConstraint()->constant(), 478);
    EXPECT_EQ(cell->sizeThatFits(CGSize{390, 0}).height, 478);

    configure(true, 1, 2);
    EXPECT_FALSE(cell->iconImageView()->isHidden());
    EXPECT_FALSE(cell->titleLabel()->isHidden());
    EXPECT_FALSE(cell->subtitleLabel()->isHidden());
    EXPECT_EQ(cell->titleLabel()->text(), "No more trips");
    EXPECT_EQ(cell->subtitleLabel()->text(), "Book one");
    // 324 is the height for 1 and 2, so the constraint follows the counts of the new row and
    // doesn't keep the 478.
    EXPECT_EQ(cell->heightConstraint()->constant(), 324);
}

TEST_F(TripsTabTest, TheStatusPillIsCapitalisedAndColouredByState) {
    // The shown text has each word capitalised and its other letters lowered: "boarding SOON"
    // becomes "Boarding Soon". That status is in no row of the table, so it also covers the
    // fallback colours. "Scheduled" is the one with a white fill and dark text.
    const struct {
        const char* status;
        const char* shown;
        std::shared_ptr<UIColor> background;
        std::shared_ptr<UIColor> text;
    } cases[] = {
        {"on time", "On Time", UIColorTallyvane::brandGreen(), UIColor::whiteColor()},
        {"Scheduled", "Scheduled", UIColor::whiteColor(), UIColorTallyvane::textSupporting()},
        {"delayed", "Delayed", UIColorTallyvane::brandYellow(), UIColor::whiteColor()},
        {"canceled", "Canceled", UIColorTallyvane::brandRed(), UIColor::whiteColor()},
        {"boarding SOON", "Boarding Soon", UIColorTallyvane::textSupporting(), UIColor::whiteColor()},
    };
    for (const auto& c : cases) {
        // Names the status in each failure message, since the checks below are the same for all
        // the cases.
        SCOPED_TRACE(c.status);
        auto cell = reservation(std::string(R"({"date": "Mar 3", "status": ")") + c.status + R"("})");
        ASSERT_NE(cell, nullptr);
        auto pill = cell->statusLabel();
        EXPECT_EQ(pill->text(), c.shown);
        EXPECT_TRUE(same(pill->backgroundColor(), c.background));
        EXPECT_TRUE(same(pill->textColor(), c.text));
        // The border is 1 wide for every status, the filled ones included, unlike report pills,
        // where a filled one has no border.
        EXPECT_EQ(pill->layer()->borderWidth(), 1);
        EXPECT_EQ(pill->layer()->cornerRadius(), 7);
    }
}

TEST_F(TripsTabTest, AReservationShowsItsKindAndClearsAbsentLines) {
    auto hotel =
        reservation(R"({"date": "Mar 3", "status": "check in", "title": "Harbour Inn", "time": "3 PM",
                                "details": "2 nights", "reservationType": "reservation-hotel"})");
    ASSERT_NE(hotel, nullptr);
    // The kind "reservation-hotel" picks two pictures: 3 is the width of the icon's file and 4
    // that of the thumbnail's.
    EXPECT_EQ(width(hotel->typeIconImageView()), 3);
    EXPECT_EQ(width(hotel->receiptThumbnailImageView()), 4);
    EXPECT_EQ(hotel->receiptThumbnailImageView()->contentMode(), UIViewContentMode::Center);
    EXPECT_EQ(hotel->titleLabel()->text(), "Harbour Inn");
    EXPECT_TRUE(same(hotel->titleLabel()->textColor(), UIColorTallyvane::textHeading()));
    EXPECT_TRUE(same(hotel->dateLabel()->textColor(), UIColorTallyvane::textSupporting()));

    // The same cell reused for a row without a kind or optional lines.
    delegate.configure(hotel,
                       delegate.makeListItem(row("reservation", R"({"date": "Mar 4", "status": "landed",
                                                                          "title": 7})")),
                       false);
    // The two pictures differ when there is no kind: the icon is removed, while the thumbnail
    // changes to the missing-receipt picture, which is 5 wide.
    EXPECT_EQ(hotel->typeIconImageView()->image(), nullptr);
    EXPECT_EQ(width(hotel->receiptThumbnailImageView()), 5);
    EXPECT_EQ(hotel->dateLabel()->text(), "Mar 4");
    for (const auto& label : {hotel->titleLabel(), hotel->timeLabel(), hotel->detailsLabel()})
        EXPECT_EQ(label->text(), "");
}

TEST_F(TripsTabTest, EstimatesHeadersAndThePlaceholderWithoutButton) {
    EXPECT_EQ(delegate.sectionSpacing(), 12);
    // Unknown types get 100, as a reservation does. Section headers are estimated at 30 here but
    // at 100 in the reports tab.
    const std::pair<const char*, int> estimates[] = {{"generic_placeholder", 350},
                                                     {"footer", 400},
                                                     {"sectionHeader", 30},
                                                     {"reservation", 100},
                                                     {"other", 100}};
    for (const auto& [type, height] : estimates) EXPECT_EQ(delegate.estimatedRowHeight(type), height) << type;

    auto header = loadCell<SectionHeaderViewCell>("SectionHeaderViewCell");
    ASSERT_NE(header, nullptr);
    delegate.configure(header, delegate.makeListItem(row("sectionHeader", R"({"title": "Upcoming"})")), true);
    EXPECT_EQ(header->titleLabel()->text(), "Upcoming");
    EXPECT_TRUE(header->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(12)));
    EXPECT_TRUE(same(header->titleLabel()->textColor(), UIColorTallyvane::textHeading()));

    auto placeholder = loadCell<GenericPlaceholderViewCell>("GenericPlaceholderViewCell");
    ASSERT_NE(placeholder, nullptr);
    // Taken before configure, which removes the button from the cell. This reference keeps it
    // alive, so its superview can still be asked for at the end.
    auto button = placeholder->addButton();
    delegate.configure(placeholder,
                       delegate.makeListItem(row("generic_placeholder",
                                                 R"({"title": "No trips", "subtitle": "Plan one",
                                                     "buttonLabelText": "Add", "onButtonTapCallback": "x"})")),
                       true);
    EXPECT_EQ(placeholder->title()->text(), "No trips");
    EXPECT_EQ(placeholder->subtitle()->text(), "Plan one");
    EXPECT_EQ(width(placeholder->iconImageView()), 6);
    // The row has a label and a callback for the button, and it is removed all the same: the trips
    // placeholder shows none.
    EXPECT_EQ(button->superview(), nullptr);
}
