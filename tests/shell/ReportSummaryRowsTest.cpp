/*
 * Tests the expense, total, loading and unread divider rows of a report page from script to
 * screen. Scripts send row models, the list builds or reuses cells for them, and the tests read
 * texts, colours, constraints and images off those cells. The script helpers and named images are
 * set up before the page is pushed, so the tests can rely on both. Reuse is tested by sending new
 * rows and asserting that the same cell object comes back, and timed effects by moving the main
 * run loop's clock forward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/report/ReportControllerExpenseListItem.h"
#include "app/report/ReportControllerExpenseViewCell.h"
#include "app/report/ReportControllerLoadingViewCell.h"
#include "app/report/ReportControllerTotalViewCell.h"
#include "app/report/ReportControllerUnreadIndicatorViewCell.h"
#include "app/uikit/AvatarBubblesView.h"
#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"
#include "tests/support/TextLooks.h"
#include "tests/uikit/StylerImageNames.h"

namespace {
// The alpha drawn now, running animations included.
double shownAlpha(const std::shared_ptr<UIView>& view) {
    // With no presentation value for alpha, the view's own alpha is used. The std::get relies on
    // alpha being held as a double and throws if it holds another type.
    auto value = UIViewAnimator::shared().presentationValue(*view, "alpha");
    return value ? std::get<double>(*value) : view->alpha();
}

bool isAnimatingDots(const std::shared_ptr<CapturelyningAnimatedLabel>& label) {
    // The first dot stands in for the whole set of dots. A record whose view has been destroyed
    // locks to null, which can't match as long as the label has its first dot.
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        if (record.view.lock() == label->dot1Label()) return true;
    }
    return false;
}
}  // namespace

class ReportSummaryRowsTest : public ListPageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The callback writes each image through the fixture's writeResource, and nameOf later
        // turns a loaded image back into its name for shown(). The lambda captures this, which
        // holds because the fixture owns the object.
        images = std::make_unique<StylerImageNames>(
            std::vector<std::string>{"thumbnail-missing-receipt", "thumbnail-distance", "approved_check",
                                     "expense_row_violation_icon", "report_ptb_earned",
                                     "report_ptb_not_advise"},
            [this](const std::string& path, const std::string& data) { writeResource(path, data); });
        // These helpers let a test name only the fields it is about. row() uses the type as
        // controllerID too, and its extra argument can override the top-level fields. expense()
        // starts with its state flags off, so expense({isUploading: true}) is a $5.00 cash expense
        // at Cafe that is uploading. It also sends shouldAnimate: false. downloaded() plays the
        // part of the download manager reporting a finished file.
        eval(R"(var row = function (type, data, extra) {
            var r = {type: type, controllerID: type, isSelectable: true, isDeletable: false, isReadonly: false,
                     data: data};
            for (var k in (extra || {})) r[k] = extra[k];
            return r;
        };
        var expense = function (extra) {
            var d = {merchant: 'Cafe', amount: '$5.00', created: 'Jan 2', expenseType: 'cash',
                     isCapturelyRunning: false, hasCapturelyFailed: false, isUploading: false,
                     shouldShowViolation: false, shouldShowApprovedCheck: false, isLastExpense: false,
                     isPendingExpense: false};
            for (var k in (extra || {})) d[k] = extra[k];
            return row('reportedExpense', d, {shouldAnimate: false});
        };
        var total = function (data) { return row('report_total', data); };
        var downloaded = function (url, ok, file) {
            return davoCall('davoDownloadManagerBridge', 'onDownloadComplete',
                            JSON.stringify({url: url, success: ok, filename: file || ''}));
        };)");
        pushListPage("ReportController");
    }

    std::string shown(const std::shared_ptr<UIImageView>& view) const {
        return images->nameOf(view->image());
    }

    // Null until SetUp has run, so shown() can't be used before that.
    std::unique_ptr<StylerImageNames> images;
};

TEST_F(ReportSummaryRowsTest, TotalsShowOnlyTheGivenLinesOnACardColouredByAccuracy) {
    // Row 0 is the bare total, row 1 adds a tax amount to an inaccurate total, and row 2 has a tax
    // name without an amount and a discount sent as the number 3 instead of a string. Row 2 must
    // look as bare as row 0: a name alone doesn't open the tax line, and the numeric discount
    // doesn't open the discount line.
    setRows(R"([total({total: '$10', isReportTotalAccurate: true}),
                total({total: '$10', isReportTotalAccurate: false, taxTotal: '$1'}),
                total({total: '$10', isReportTotalAccurate: true, taxName: 'VAT', discount: 3})])");
    auto only = cell<ReportControllerTotalViewCell>(0);
    auto tax = cell<ReportControllerTotalViewCell>(1);
    auto named = cell<ReportControllerTotalViewCell>(2);
    ASSERT_TRUE(only && tax && named);
    for (const auto& c : {only, named}) {
        for (const auto& line : {c->subtotalContainer(), c->discountContainer(), c->reimbursableContainer(),
                                 c->billableContainer(), c->taxTotalContainer(), c->rewardsContainer()}) {
            EXPECT_TRUE(line->isHidden());
        }
    }
    EXPECT_TRUE(sameColor(only->mainView()->backgroundColor(), UIColor::whiteColor()));
    EXPECT_TRUE(sameColor(tax->mainView()->backgroundColor(), UIColorTallyvane::backgroundWarningYellow()));
    // A tax amount is enough to show the line, even though this row sends no taxName.
    EXPECT_FALSE(tax->taxTotalContainer()->isHidden());
    EXPECT_EQ(tax->taxTotalLabel()->text(), "$1");
    EXPECT_EQ(tax->taxNameLabel()->text(), "");
    EXPECT_EQ(only->totalLabel()->text(), "$10");
    EXPECT_TRUE(sameFont(only->totalLabel()->font(), UIFontTallyvane::appFontBoldOfSize(16)));
    EXPECT_TRUE(sameColor(only->totalNameLabel()->textColor(), UIColorTallyvane::textHeading()));
    EXPECT_TRUE(sameFont(tax->taxNameLabel()->font(), UIFontTallyvane::appFontRegularOfSize(16)));
    EXPECT_TRUE(sameColor(tax->taxTotalLabel()->textColor(), UIColorTallyvane::textSupporting()));

    // The same cell, reused from a row with every line to one with only the total.
    setRows(R"([total({total: '$9', isReportTotalAccurate: false, subtotal: '1', discount: '2',
                       reimbursableTotal: '3', billableTotal: '4', taxTotal: '5', taxName: 'GST',
                       rewardTotal: '6'})])");
    auto all = cell<ReportControllerTotalViewCell>(0);
    ASSERT_NE(all, nullptr);
    // Measured before the cell is bound again, because the same object is compared with itself
    // below. A smaller height afterwards shows that hidden lines give up their space as well as
    // their content.
    double fullHeight = all->sizeThatFits(CGSize{390, 0}).height;
    for (const auto& line : {all->subtotalContainer(), all->discountContainer(), all->reimbursableContainer(),
                             all->billableContainer(), all->taxTotalContainer(), all->rewardsContainer()}) {
        EXPECT_FALSE(line->isHidden());
    }
    EXPECT_EQ(all->taxNameLabel()->text(), "GST");
    setRows("[total({total: '$9', isReportTotalAccurate: true})]");
    // The reuse checks mean something only if this is the same cell. A fresh one could have its
    // lines hidden from the start.
    ASSERT_EQ(cell<ReportControllerTotalViewCell>(0), all);
    for (const auto& line : {all->subtotalContainer(), all->discountContainer(), all->reimbursableContainer(),
                             all->billableContainer(), all->taxTotalContainer(), all->rewardsContainer()}) {
        EXPECT_TRUE(line->isHidden());
    }
    EXPECT_TRUE(sameColor(all->mainView()->backgroundColor(), UIColor::whiteColor()));
    EXPECT_LT(all->sizeThatFits(CGSize{390, 0}).height, fullHeight);
}

TEST_F(ReportSummaryRowsTest, TheScanStateReplacesTheMerchantRunningBeforeFailedBeforeUploading) {
    // The rows step down the order of precedence. Row 0 sets all three flags and must show the
    // running state, row 1 drops that flag and must show the failure even though it is uploading,
    // and row 3 has uploading alone. Rows 4 and 5 set no flag and keep the merchant.
    setRows(R"([expense({isCapturelyRunning: true, hasCapturelyFailed: true, isUploading: true}),
                expense({hasCapturelyFailed: true, isUploading: true}),
                expense({hasCapturelyFailed: true}),
                expense({isUploading: true}),
                expense({originalAmount: '€12.00'}),
                expense({})])");
    // Expected looks of rows 0 to 3, in order. Rows 1 and 2 are equal because uploading must
    // change nothing on a failed row.
    const struct {
        const char* text;
        std::shared_ptr<UIColor> color;
        bool animating;
        bool icon;
    } cases[] = {
        {"Capturelyning", UIColorTallyvane::brandGreen(), true, true},
        {"Capturely Failed", UIColorTallyvane::brandRed(), false, false},
        {"Capturely Failed", UIColorTallyvane::brandRed(), false, false},
        {"Uploading", UIColorTallyvane::text(), true, false},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto row = cell<ReportControllerExpenseViewCell>(i);
        ASSERT_NE(row, nullptr);
        auto state = row->capturelyningAnimatedLabel();
        EXPECT_TRUE(row->merchantLabel()->isHidden());
        EXPECT_FALSE(state->isHidden());
        EXPECT_EQ(state->text(), cases[i].text);
        EXPECT_TRUE(sameColor(state->textColor(), cases[i].color));
        // Being animated and being visible are checked apart: dots could be visible but still, or
        // animated while hidden. Running and uploading need both, failed needs neither.
        EXPECT_EQ(isAnimatingDots(state), cases[i].animating);
        EXPECT_EQ(state->areDotsVisible(), cases[i].animating);
        EXPECT_EQ(state->isScanningIconVisible(), cases[i].icon);
        EXPECT_FALSE(state->isCapturelySubtitleVisible());
        // Only the running row centres its label and drops the avatars. Failed and uploading rows
        // replace the merchant text but keep the normal layout and the avatar stack.
        EXPECT_EQ(row->merchantLabelVerticalCenteringConstraint()->isActive(), i == 0);
        EXPECT_EQ(row->avatarStackView()->isHidden(), i == 0);
        EXPECT_TRUE(row->amountLabel()->isHidden());
        EXPECT_TRUE(row->originalAmountLabel()->isHidden());
        EXPECT_TRUE(row->expenseTypeIconImageView()->isHidden());
    }
    // The uploading case above compares against text() itself, so the actual value is pinned here:
    // black at an alpha of 153 / 255 = 0.6.
    EXPECT_TRUE(sameColor(UIColorTallyvane::text(), UIColor::colorWithWhite(0, 153.0 / 255)));
    for (std::size_t i : {4u, 5u}) {
        auto row = cell<ReportControllerExpenseViewCell>(i);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->merchantLabel()->isHidden());
        EXPECT_EQ(row->merchantLabel()->text(), "Cafe");
        EXPECT_TRUE(sameColor(row->merchantLabel()->textColor(), UIColorTallyvane::textBody()));
        EXPECT_TRUE(row->capturelyningAnimatedLabel()->isHidden());
        EXPECT_FALSE(row->amountLabel()->isHidden());
        EXPECT_FALSE(row->expenseTypeIconImageView()->isHidden());
        EXPECT_FALSE(row->merchantLabelVerticalCenteringConstraint()->isActive());
        // Row 5 sends no originalAmount, which is the one way it differs from row 4, so its label
        // must be hidden while row 4 shows it.
        EXPECT_EQ(row->originalAmountLabel()->isHidden(), i == 5);
    }
    // The script sends just the amount. The words after it are added on the native side.
    EXPECT_EQ(cell<ReportControllerExpenseViewCell>(4)->originalAmountLabel()->text(),
              "€12.00 in purchase currency");
    EXPECT_EQ(cell<ReportControllerExpenseViewCell>(5)->originalAmountLabel()->text(), "");
}

TEST_F(ReportSummaryRowsTest, ExpenseDetailsBadgeSeparatorRewardAndMarks) {
    // Row 0 turns on the pending badge, last-row look, good reward and attendee bubble together,
    // row 1 has the bad reward, and row 2 is the plain row they are compared with. The null among
    // the avatar URLs must not keep the number bubble from showing.
    setRows(R"([expense({isPendingExpense: true, isLastExpense: true, rewardStatusText: 'earned 5',
                         rewardStatusIconType: 'great', extraAttendeeBubbleNumber: 10,
                         bubbleAttendeeImageURLs: [null, 'a.png']}),
                expense({rewardStatusText: 'skip', rewardStatusIconType: 'bad'}),
                expense({})])");
    auto pending = cell<ReportControllerExpenseViewCell>(0);
    auto bad = cell<ReportControllerExpenseViewCell>(1);
    auto plain = cell<ReportControllerExpenseViewCell>(2);
    ASSERT_TRUE(pending && bad && plain);
    // The badge is put away by taking its width to 0, so a plain row keeps no gap for it.
    EXPECT_EQ(pending->pendingLabelWidth()->constant(), 50);
    EXPECT_EQ(plain->pendingLabelWidth()->constant(), 0);
    EXPECT_TRUE(pending->separatorView()->isHidden());
    EXPECT_FALSE(plain->separatorView()->isHidden());
    EXPECT_EQ(pending->selectionStyle(), UITableViewCellSelectionStyle::None);
    // "shouldAnimate" is what asks the list for the first-load fade; "isPendingExpense" is not.
    auto animated = Value::parseJSON(R"({"type": "reportedExpense", "shouldAnimate": true, "data": {}})");
    ASSERT_TRUE(animated);
    EXPECT_TRUE(ReportControllerExpenseListItem(*animated).shouldFadeInOnFirstLoad());
    // This row is pending, but expense() sent shouldAnimate as false, so no fade may be asked for.
    EXPECT_FALSE(screen->tableItems()[0]->shouldFadeInOnFirstLoad());

    // The status text is shown in capitals, and the icon type sets colour and image together:
    // 'great' gives green with the earned image, 'bad' gives yellow with the other one. A row
    // without a status hides both views and takes the label's height from 20 to 0.
    EXPECT_EQ(pending->rewardStatusLabel()->text(), "EARNED 5");
    EXPECT_TRUE(sameColor(pending->rewardStatusLabel()->textColor(), UIColorTallyvane::brandGreen()));
    EXPECT_EQ(shown(pending->rewardStatusIconImageView()), "report_ptb_earned");
    EXPECT_EQ(pending->rewardStatusLabelHeightConstraint()->constant(), 20);
    EXPECT_TRUE(sameColor(bad->rewardStatusLabel()->textColor(), UIColorTallyvane::brandYellow()));
    EXPECT_EQ(shown(bad->rewardStatusIconImageView()), "report_ptb_not_advise");
    EXPECT_TRUE(plain->rewardStatusLabel()->isHidden());
    EXPECT_TRUE(plain->rewardStatusIconImageView()->isHidden());
    EXPECT_EQ(plain->rewardStatusLabelHeightConstraint()->constant(), 0);

    EXPECT_TRUE(pending->avatarStackView()->numberBubbleView() != nullptr &&
                !pending->avatarStackView()->numberBubbleView()->isHidden());
    // Passes if the bubble was never made or if it has no superview. In both cases it is not on
    // screen.
    EXPECT_FALSE(plain->avatarStackView()->numberBubbleView() &&
                 plain->avatarStackView()->numberBubbleView()->superview());

    // The violation mark and the approved check share one image view, here driven directly on the
    // cell. Turning the check off must also put the violation image back, or a later violation
    // could appear with the check's picture.
    plain->setViolationVisible(true);
    EXPECT_EQ(plain->violationIconImageViewWidthConstraint()->constant(), 15);
    EXPECT_FALSE(plain->violationIconImageView()->isHidden());
    plain->setViolationVisible(false);
    EXPECT_EQ(plain->violationIconImageViewWidthConstraint()->constant(), 0);
    plain->setApprovedCheckVisible(true);
    EXPECT_EQ(shown(plain->violationIconImageView()), "approved_check");
    EXPECT_FALSE(plain->violationIconImageView()->isHidden());
    plain->setApprovedCheckVisible(false);
    EXPECT_EQ(shown(plain->violationIconImageView()), "expense_row_violation_icon");
    EXPECT_TRUE(plain->violationIconImageView()->isHidden());

    // The cell that showed the last expense gets its separator back for another row.
    setRows("[expense({isPendingExpense: true, isLastExpense: true})]");
    pending = cell<ReportControllerExpenseViewCell>(0);
    ASSERT_NE(pending, nullptr);
    // The mask is set by hand as state left over from the earlier row. Binding the plain row has
    // to remove it, or the reused cell would stay clipped.
    pending->mainView()->layer()->setMask(std::make_shared<CALayer>());
    setRows("[expense({})]");
    ASSERT_EQ(cell<ReportControllerExpenseViewCell>(0), pending);
    EXPECT_FALSE(pending->separatorView()->isHidden());
    EXPECT_EQ(pending->mainView()->layer()->mask(), nullptr);
    EXPECT_EQ(pending->pendingLabelWidth()->constant(), 0);
}

TEST_F(ReportSummaryRowsTest, ThumbnailsShowTheTypesPlaceholderOrTheDownloadedReceipt) {
    // Every row starts on a placeholder. The third has a URL but its download has not been
    // reported yet, and as expense() defaults to cash it shows the same placeholder as the cash
    // row.
    setRows(R"([expense({expenseType: 'distance'}), expense({expenseType: 'cash'}),
                expense({receiptThumbnailFilePath: 'https://example.com/r.png'})])");
    auto distance = cell<ReportControllerExpenseViewCell>(0);
    auto cash = cell<ReportControllerExpenseViewCell>(1);
    auto remote = cell<ReportControllerExpenseViewCell>(2);
    ASSERT_TRUE(distance && cash && remote);
    EXPECT_EQ(shown(distance->emptyReceiptThumbnailImageView()), "thumbnail-distance");
    EXPECT_FALSE(distance->emptyReceiptThumbnailImageView()->isHidden());
    auto thumbnail = distance->receiptThumbnailImageView();
    EXPECT_EQ(thumbnail->image(), nullptr);
    EXPECT_EQ(thumbnail->layer()->borderWidth(), 1);
    EXPECT_TRUE(sameColor(thumbnail->backgroundColor(), UIColor::whiteColor()));
    EXPECT_EQ(shown(cash->emptyReceiptThumbnailImageView()), "thumbnail-missing-receipt");
    EXPECT_EQ(shown(remote->emptyReceiptThumbnailImageView()), "thumbnail-missing-receipt");
    EXPECT_EQ(remote->receiptThumbnailImageView()->layer()->borderWidth(), 1);

    // The file is written before completion is reported, because the report carries just its name
    // and the image must be there to load. settle() then lets the result reach the cell.
    writeDocument("r.png", *ImageCodec::encodePNG(ImageBitmap(40, 60)));
    EXPECT_EQ(evalString("downloaded('https://example.com/r.png', true, 'r.png')"), "true");
    settle();
    EXPECT_TRUE(remote->emptyReceiptThumbnailImageView()->isHidden());
    EXPECT_NE(remote->receiptThumbnailImageView()->image(), nullptr);
    // The border goes with the empty state: 1 around a placeholder, 0 once a receipt fills the
    // view.
    EXPECT_EQ(remote->receiptThumbnailImageView()->layer()->borderWidth(), 0);
    EXPECT_TRUE(remote->receiptThumbnailImageView()->alignTop());
}

TEST_F(ReportSummaryRowsTest, ACellReboundWithoutAPathIgnoresTheEarlierRowsDownload) {
    setRows("[expense({receiptThumbnailFilePath: 'https://example.com/late.png'})]");
    auto row = cell<ReportControllerExpenseViewCell>(0);
    ASSERT_NE(row, nullptr);
    // The cell is bound again while the first row's download is still open, this time with no path
    // to wait for.
    setRows("[expense({expenseType: 'distance'})]");
    ASSERT_EQ(cell<ReportControllerExpenseViewCell>(0), row);
    writeDocument("late.png", *ImageCodec::encodePNG(ImageBitmap(40, 60)));
    evalString("downloaded('https://example.com/late.png', true, 'late.png')");
    settle();
    // If the late file were accepted, the distance expense would show another expense's receipt.
    // Image, placeholder and border must all be as if no download had finished.
    EXPECT_EQ(row->receiptThumbnailImageView()->image(), nullptr);
    EXPECT_FALSE(row->emptyReceiptThumbnailImageView()->isHidden());
    EXPECT_EQ(shown(row->emptyReceiptThumbnailImageView()), "thumbnail-distance");
    EXPECT_EQ(row->receiptThumbnailImageView()->layer()->borderWidth(), 1);
}

TEST_F(ReportSummaryRowsTest, TheLoadingRowSpinsInTheBottomCardAndTheUnreadDividerFadesAfterTwoSeconds) {
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.L}, {setListItems: [row('report_loading', {title: 'Loading'}), "
                   "row('report_unread_indicator', {})]}, [])"),
        "true");
    // Running just until idle binds the rows without letting the divider's wait run out before the
    // first checks.
    RunLoop::main().runUntilIdle();
    auto loading = cell<ReportControllerLoadingViewCell>(0);
    auto unread = cell<ReportControllerUnreadIndicatorViewCell>(1);
    ASSERT_TRUE(loading && unread);
    EXPECT_EQ(loading->titleLabel()->text(), "Loading");
    EXPECT_TRUE(sameFont(loading->titleLabel()->font(), UIFontTallyvane::appFontRegularOfSize(12)));
    EXPECT_TRUE(sameColor(loading->titleLabel()->textColor(), UIColorTallyvane::textSupporting()));
    auto spinner = loading->loadingSpinner();
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(spinner->diameter(), 51);
    EXPECT_EQ(spinner->thickness(), 4);
    EXPECT_TRUE(sameColor(spinner->secondaryColor(), UIColorTallyvane::subtleGray()));
    EXPECT_EQ(loading->bottomMarginConstraint()->constant(), 12);

    auto label = unread->indicatorLabel();
    auto line = unread->separatorView();
    EXPECT_TRUE(sameFont(label->font(), UIFontTallyvane::appFontBoldOfSize(12)));
    EXPECT_TRUE(sameColor(label->textColor(), UIColorTallyvane::brandGreen()));
    EXPECT_TRUE(sameColor(line->backgroundColor(), UIColorTallyvane::brandGreen()));
    // Both later points are measured from this one start, so each advance covers what is left to
    // reach them. Time used by the steps between then doesn't add up.
    double start = RunLoop::main().now();
    EXPECT_EQ(shownAlpha(label), 1);
    // 1.9 seconds is just short of the two-second wait, so both views must still be fully drawn.
    // By 6 seconds the fade has to be complete.
    RunLoop::main().advance(start + 1.9 - RunLoop::main().now());
    EXPECT_EQ(shownAlpha(label), 1);
    EXPECT_EQ(shownAlpha(line), 1);
    RunLoop::main().advance(start + 6 - RunLoop::main().now());
    EXPECT_EQ(shownAlpha(label), 0);
    EXPECT_EQ(shownAlpha(line), 0);

    RunLoop::main().advance(start + 7 - RunLoop::main().now());
    // The reload comes after the fade has ended. The same cell must return at full alpha and begin
    // its wait again, or the divider would stay invisible on reuse.
    screen->tableView()->reloadData();
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(cell<ReportControllerUnreadIndicatorViewCell>(1), unread);
    EXPECT_EQ(shownAlpha(label), 1);
    // From here the steps add up from the reload: still full at 1.9 seconds, partly faded at 3.9
    // and gone at 6.1. The middle check shows that the label fades gradually instead of vanishing
    // at once.
    RunLoop::main().advance(1.9);
    EXPECT_EQ(shownAlpha(label), 1);
    RunLoop::main().advance(2);
    EXPECT_GT(shownAlpha(label), 0);
    EXPECT_LT(shownAlpha(label), 1);
    RunLoop::main().advance(2.2);
    EXPECT_EQ(shownAlpha(label), 0);
}

// The scripts show the four rows; the page's dump reads them and a tap reports the row.
TEST_F(ReportSummaryRowsTest, ScriptRowsShowInTheDumpAndATapReportsTheRowIndex) {
    eval("var picked = [];");
    // '_function#0' refers to the first entry of the function array sent along with the call. The
    // handler is set before the tap, and it stores each index it is given.
    ASSERT_EQ(evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, "
                         "[function (i) { picked.push(i); }])"),
              "true");
    setRows(R"([total({total: '$42.00', isReportTotalAccurate: true}),
                expense({hasCapturelyFailed: true}), expense({originalAmount: '€12.00'}),
                row('report_loading', {title: 'Loading'}), row('report_unread_indicator', {})])");
    std::string dump = AppDriver::dumpViewTree();
    // This text never appears in the script. It comes from the failed flag, so finding it shows
    // that the dump reads the cells and not the models.
    EXPECT_NE(dump.find("Capturely Failed"), std::string::npos);
    EXPECT_NE(dump.find("€12.00 in purchase currency"), std::string::npos);
    EXPECT_NE(dump.find("$42.00"), std::string::npos);

    auto table = screen->tableView();
    auto window = UIApplication::sharedApplication().keyWindow();
    // The row comes first in this index path: {2, 0} is row 2 of section 0, the expense with the
    // original amount.
    CGRect rect = table->rectForRowAtIndexPath(NSIndexPath{2, 0});
    // The row's rectangle is in the table's coordinates, while the tap is given in the window's,
    // so the centre is converted first.
    AppDriver::tapAtPoint(table->convertPointToView(CGPoint{rect.midX(), rect.midY()}, window), window);
    settle();
    // The joined list also shows that the tap was reported once, since a second report would give
    // "2,2".
    EXPECT_EQ(evalString("picked.join(',')"), "2");
}
