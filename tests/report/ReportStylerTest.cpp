/*
 * Checks the colours of report status pills, reservation pills and ratings, and the pictures for
 * expense types and ratings, as ReportStyler and TripsStyler give them. The expected values are
 * the same as those for ListPagesStyler in ListPagesStylerReportLooksTest, so the stylers have to
 * stay in step. Colour lookups lower-case their key and fall back to a default; picture lookups
 * take the key as it is and may return nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/report/ReportStyler.h"
#include "app/report/tabs/TripsStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/uikit/StylerImageNames.h"

class ReportStylerTest : public AppHomeFixture {};

// A single label is restyled throughout, so a property that one style leaves unset would keep the
// value of the style before it. EXPECT_EQ on the colours compares pointers, which needs the
// palette to return the same object each time.
TEST_F(ReportStylerTest, StatusPillsLowerCaseTheStatusAndFallBackToTheLastRow) {
    auto pill = std::make_shared<UILabel>();
    ReportStyler::styleReportStatusPill(pill, "UnRePorted");
    EXPECT_EQ(pill->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(pill->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->layer()->borderWidth(), 1);
    EXPECT_EQ(pill->layer()->borderColor(), UIColorTallyvane::border());
    EXPECT_EQ(pill->layer()->cornerRadius(), 8);
    EXPECT_TRUE(pill->clipsToBounds());

    // Comes after a style with a border, so width 0 and the clear colour have to be written, not
    // just left out.
    ReportStyler::styleReportStatusPill(pill, "Paid");
    EXPECT_EQ(pill->backgroundColor(), UIColorTallyvane::reportStatusPaid());
    EXPECT_EQ(pill->textColor(), UIColorTallyvane::reportStatusPaidText());
    EXPECT_EQ(pill->layer()->borderWidth(), 0);
    EXPECT_EQ(pill->layer()->borderColor(), UIColor::clearColor());

    ReportStyler::styleReportStatusPill(pill, "archived");
    EXPECT_EQ(pill->backgroundColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->textColor(), UIColor::whiteColor());

    // Reservation statuses belong to TripsStyler, while ratings and report statuses stay with
    // ReportStyler. The two kinds of pill differ in radius, 7 against 8.
    TripsStyler::styleReservationStatusPill(pill, "Scheduled");
    EXPECT_EQ(pill->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(pill->layer()->borderColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->layer()->cornerRadius(), 7);
    TripsStyler::styleReservationStatusPill(pill, "Delayed");
    EXPECT_EQ(pill->backgroundColor(), UIColorTallyvane::brandYellow());
    EXPECT_EQ(pill->layer()->borderColor(), UIColorTallyvane::brandYellow());
    EXPECT_EQ(pill->textColor(), UIColor::whiteColor());
    EXPECT_EQ(TripsStyler::reservationStatusBackgroundColor("boarding"), UIColorTallyvane::textSupporting());

    EXPECT_EQ(ReportStyler::ratingColor("Bad"), UIColorTallyvane::brandYellow());
    EXPECT_EQ(ReportStyler::ratingColor("great"), UIColorTallyvane::brandGreen());
    EXPECT_EQ(ReportStyler::ratingColor("unknown"), UIColorTallyvane::textSupporting());
}

TEST_F(ReportStylerTest, ImageTablesCompareExactly) {
    // The pictures are written through the fixture before the first lookup, so a "none" below for
    // a listed picture's key comes from the table and not from a lacking file.
    StylerImageNames images(
        {"icon-cash", "icon-transaction-pending", "thumbnail-e-receipt", "thumbnail-card", "icon-distance",
         "report_ptb_na", "report_ptb_not_advise"},
        [this](const std::string& path, const std::string& data) { writeResource(path, data); });
    using S = ReportStyler;
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("Distance")), "none");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("distance")), "icon-distance");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("cash")), "icon-cash");
    EXPECT_EQ(images.nameOf(S::expenseTypeThumbnail("cash")), "none");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("tallyvane-card-pending")), "icon-transaction-pending");
    EXPECT_EQ(images.nameOf(S::expenseTypeThumbnail("tallyvane-card-pending")), "thumbnail-e-receipt");
    EXPECT_EQ(images.nameOf(S::expenseTypeThumbnail("imported-card")), "thumbnail-card");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon(std::nullopt)), "none");
    // The rating "unknown" has a picture of its own, while "Bad", which does get a colour, has no
    // picture because of its capital letter.
    EXPECT_EQ(images.nameOf(S::ratingIcon("unknown")), "report_ptb_na");
    EXPECT_EQ(images.nameOf(S::ratingIcon("bad")), "report_ptb_not_advise");
    EXPECT_EQ(images.nameOf(S::ratingIcon("Bad")), "none");
    EXPECT_EQ(images.nameOf(S::ratingIcon(std::nullopt)), "none");
}
