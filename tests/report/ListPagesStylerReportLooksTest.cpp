/*
 * Checks the looks that ListPagesStyler gives to status pills, ratings, expense pictures, the
 * unread indicator, buttons, scanning labels and the report list's background. Most checks style a
 * plain view and read its properties back, often restyling the same view so that values left by
 * the call before would show. Colour lookups ignore case and have a fallback, while picture
 * lookups compare the key exactly and may find nothing. The fade is checked through the shared
 * animator's records and the run loop's hand-moved clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/lists/CardCellFixture.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/uikit/StylerImageNames.h"

class ListPagesStylerReportLooksTest : public AppHomeFixture {};

// One label goes through every style, so each call has to overwrite what the one before it set.
// The colours are compared as shared pointers: a check passes only if the view holds the very
// object that the palette function returns, and an equal colour in a new object would fail.
TEST_F(ListPagesStylerReportLooksTest, StatusPillsLowerCaseTheStatusAndFallBackToTheLastRow) {
    auto pill = std::make_shared<UILabel>();
    ListPagesStyler::styleReportStatusPill(pill, "UnRePorted");
    EXPECT_EQ(pill->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(pill->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->layer()->borderWidth(), 1);
    EXPECT_EQ(pill->layer()->borderColor(), UIColorTallyvane::border());
    EXPECT_EQ(pill->layer()->cornerRadius(), 8);
    EXPECT_TRUE(pill->clipsToBounds());

    // The border of width 1 from the unreported style has to go, so a style without a border must
    // still write width 0 and a clear colour.
    ListPagesStyler::styleReportStatusPill(pill, "Paid");
    EXPECT_EQ(pill->backgroundColor(), UIColorTallyvane::reportStatusPaid());
    EXPECT_EQ(pill->textColor(), UIColorTallyvane::reportStatusPaidText());
    EXPECT_EQ(pill->layer()->borderWidth(), 0);
    EXPECT_EQ(pill->layer()->borderColor(), UIColor::clearColor());

    // No row matches "archived", so it gets the last row's colours, white on the supporting text
    // colour.
    ListPagesStyler::styleReportStatusPill(pill, "archived");
    EXPECT_EQ(pill->backgroundColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->textColor(), UIColor::whiteColor());

    // Reservation pills have a table of their own, with radius 7 where report pills have 8.
    // "Scheduled" is white inside its border; "Delayed" uses one colour for fill and border.
    ListPagesStyler::styleReservationStatusPill(pill, "Scheduled");
    EXPECT_EQ(pill->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(pill->layer()->borderColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(pill->layer()->cornerRadius(), 7);
    ListPagesStyler::styleReservationStatusPill(pill, "Delayed");
    EXPECT_EQ(pill->backgroundColor(), UIColorTallyvane::brandYellow());
    EXPECT_EQ(pill->layer()->borderColor(), UIColorTallyvane::brandYellow());
    EXPECT_EQ(pill->textColor(), UIColor::whiteColor());
    // An unknown reservation status falls back as well, here through the lookup that returns the
    // colour without styling a pill.
    EXPECT_EQ(ListPagesStyler::reservationStatusBackgroundColor("boarding"),
              UIColorTallyvane::textSupporting());

    // "Bad" gets the yellow and not the fallback colour, which shows that the rating is
    // lower-cased before the lookup.
    EXPECT_EQ(ListPagesStyler::ratingColor("Bad"), UIColorTallyvane::brandYellow());
    EXPECT_EQ(ListPagesStyler::ratingColor("great"), UIColorTallyvane::brandGreen());
    EXPECT_EQ(ListPagesStyler::ratingColor("unknown"), UIColorTallyvane::textSupporting());
}

TEST_F(ListPagesStylerReportLooksTest, ImageTablesCompareExactly) {
    // The lambda lends the fixture's writeResource to the helper, which needs it to put the listed
    // pictures in place. They have to exist before the first lookup; nameOf then turns an image
    // back into its name, or "none".
    StylerImageNames images(
        {"icon-cash", "icon-transaction-pending", "thumbnail-e-receipt", "thumbnail-card", "icon-distance",
         "report_ptb_na", "report_ptb_not_advise"},
        [this](const std::string& path, const std::string& data) { writeResource(path, data); });
    using S = ListPagesStyler;
    // The capital letter alone makes this lookup fail, unlike the colour tables, which lower-case
    // their key.
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("Distance")), "none");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("distance")), "icon-distance");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("cash")), "icon-cash");
    // Icons and thumbnails are separate tables: "cash" has an icon but no thumbnail, and a pending
    // card has a different picture in each.
    EXPECT_EQ(images.nameOf(S::expenseTypeThumbnail("cash")), "none");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon("tallyvane-card-pending")), "icon-transaction-pending");
    EXPECT_EQ(images.nameOf(S::expenseTypeThumbnail("tallyvane-card-pending")), "thumbnail-e-receipt");
    EXPECT_EQ(images.nameOf(S::expenseTypeThumbnail("imported-card")), "thumbnail-card");
    EXPECT_EQ(images.nameOf(S::expenseTypeIcon(std::nullopt)), "none");
    // "unknown" is a row with its own picture, not a fallback: "Bad" and an absent rating find
    // none.
    EXPECT_EQ(images.nameOf(S::ratingIcon("unknown")), "report_ptb_na");
    EXPECT_EQ(images.nameOf(S::ratingIcon("bad")), "report_ptb_not_advise");
    EXPECT_EQ(images.nameOf(S::ratingIcon("Bad")), "none");
    EXPECT_EQ(images.nameOf(S::ratingIcon(std::nullopt)), "none");
}

// The report pages' own looks among the list styles are this library's, reached by their names.
TEST_F(ListPagesStylerReportLooksTest, UnreadIndicatorFadesAfterTwoSecondsAndRestartsOpaque) {
    auto label = std::make_shared<UILabel>();
    auto line = std::make_shared<UIView>();
    // The animations of these two views only: an earlier test's may still be running.
    auto running = [&] {
        std::vector<UIViewAnimationRecord> mine;
        for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
            auto view = record.view.lock();
            if (view == label || view == line) mine.push_back(record);
        }
        return mine;
    };
    ListPagesStyler::showUnreadIndicator(label, line);
    // The property already holds its end value while the fade is still to run; what is seen on
    // screen comes from the record, which goes from 1 to 0.
    EXPECT_EQ(label->alpha(), 0);
    EXPECT_EQ(line->backgroundColor(), UIColorTallyvane::brandGreen());
    ASSERT_EQ(running().size(), 2u);
    for (const auto& record : running()) {
        EXPECT_EQ(record.property, "alpha");
        EXPECT_EQ(std::get<double>(record.from), 1);
        EXPECT_EQ(std::get<double>(record.to), 0);
        EXPECT_EQ(record.delay, 2);
        EXPECT_EQ(record.duration, 4);
        EXPECT_EQ(record.options, unsigned(UIViewAnimationOptionCurveEaseOut));
    }
    // The delay of 2 s and the duration of 4 s add up to 6 s, so both fades are finished at
    // exactly this time.
    RunLoop::main().advance(6);
    EXPECT_TRUE(running().empty());
    ListPagesStyler::showUnreadIndicator(label, line);
    // The views were left at alpha 0, so a start value of 1 shows that the second call made them
    // opaque again. The size is asserted first because front() on an empty vector is undefined.
    ASSERT_EQ(running().size(), 2u);
    EXPECT_EQ(std::get<double>(running().front().from), 1);
}

TEST_F(ListPagesStylerReportLooksTest, TheSubmitAndAddButtonsTheScanningLabelsAndTheListBackground) {
    auto submit = std::make_shared<UIButton>();
    ListPagesStyler::styleSubmitReportButton(submit, false, false);
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_TRUE(submit->isUserInteractionEnabled());
    EXPECT_EQ(submit->titleForState(UIControlStateNormal), "Submit Report");
    EXPECT_EQ(submit->titleColorForState(UIControlStateNormal), UIColorTallyvane::textSupporting());
    EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::buttonDefault());
    // With both flags on the button is hidden and still gets the success colour.
    ListPagesStyler::styleSubmitReportButton(submit, true, true);
    EXPECT_TRUE(submit->isHidden());
    EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::buttonSuccess());
    // The same button is restyled, so the title "Submit Report" has to be replaced as well as the
    // colours.
    ListPagesStyler::styleAddExpenseButton(submit);
    EXPECT_EQ(submit->titleForState(UIControlStateNormal), "Add Expense");
    EXPECT_EQ(submit->titleColorForState(UIControlStateNormal), UIColorTallyvane::textHeading());
    EXPECT_EQ(submit->layer()->cornerRadius(), 18);

    auto scanning = CapturelyningAnimatedLabel::make();
    ListPagesStyler::styleScanningLabel(scanning, false, false);
    EXPECT_TRUE(scanning->scanningIconImageView()->isHidden());
    EXPECT_FALSE(scanning->isCapturelySubtitleVisible());
    // Compared by value with isEqual, so here an equal colour in another object passes too.
    EXPECT_TRUE(
        scanning->capturelySubtitleLabel()->textColor()->isEqual(*UIColorTallyvane::textSupporting()));
    ListPagesStyler::styleScanStatusLabel(scanning, true);
    EXPECT_TRUE(scanning->textColor()->isEqual(*UIColorTallyvane::brandRed()));

    CardCell card;
    // The card look goes on first, so the list background has to leave a flat card, with no radius
    // and no shadow blur, on a cell that is already styled.
    ListPagesStyler::styleCardBodyCell(card.cell);
    ListPagesStyler::styleReportListBackground(card.cell);
    EXPECT_EQ(card.card->cornerRadius(), 0);
    EXPECT_EQ(card.card->shadowBlurRadius(), 0);
    EXPECT_FALSE(card.card->shouldShadowBeExtended());
    EXPECT_EQ(card.card->backgroundColor(), UIColorTallyvane::background());
}
