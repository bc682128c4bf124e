/*
 * Fills real expense cells from script expressions and reads back their views, constraints and
 * script calls. The scan row only queues its dot animation, so those tests turn the main run loop
 * by hand and count the running records. The receipt row tests go through placeholders, a receipt
 * file on disk, and downloads whose outcome the test itself reports. Both the run loop and the
 * animator are shared objects, so the order of fill, run and removal decides what a count shows.
 */
#include <gtest/gtest.h>

#include "app/expense/rows/ExpenseControllerCapturelyViewCell.h"
#include "app/expense/rows/ExpenseControllerReceiptViewCell.h"
#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/expense/ExpenseRowFixture.h"
#include "tests/uikit/StylerImageNames.h"

namespace {
// Counts the running records that belong to one of this label's three dots, by comparing view
// addresses. A record holds its view weakly, so one whose view is gone yields null and is not
// counted, and neither are animations of other views.
std::size_t dotRecords(CapturelyningAnimatedLabel& label) {
    std::size_t count = 0;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        auto view = record.view.lock().get();
        if (view == label.dot1Label().get() || view == label.dot2Label().get() ||
            view == label.dot3Label().get())
            ++count;
    }
    return count;
}

// The recorder adds its name and arguments to calls(), so one press reads "manual[]".
const char* kScanRow = "row('expense.capturely', {onManualEntryButtonTappedCallback: record('manual')})";
}  // namespace

class ExpenseScanRowTest : public ExpenseRowFixture {
protected:
    void SetUp() override {
        ExpenseRowFixture::SetUp();
        cell = makeCell<ExpenseControllerCapturelyViewCell>("expense.capturely");
    }

    std::shared_ptr<ExpenseControllerCapturelyViewCell> cell;
};

TEST_F(ExpenseScanRowTest, EachConfigureRestartsTheDotsOnALaterTurnAndLeavingStopsThem) {
    ASSERT_TRUE(cell);
    auto label = cell->capturelyningAnimatedLabel();
    EXPECT_EQ(label->subtitle(), ExpenseControllerCapturelyViewCell::kSubtitle);
    EXPECT_EQ(label->capturelySubtitleLabel()->text(),
              "We're working on extracting the details of this receipt. Check back in a short while.");
    EXPECT_FALSE(label->capturelySubtitleLabel()->isHidden());
    EXPECT_EQ(cell->manualEntryButton()->titleForState(UIControlStateNormal), "Fill out details myself");

    fill(cell, kScanRow);
    EXPECT_TRUE(cell->shouldAnimateCapturelyLabel());
    EXPECT_EQ(dotRecords(*label), 0u);  // not before the main queue has run
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(dotRecords(*label), 12u);
    // Once the start has run, the dots already stand at their transparent value.
    EXPECT_EQ(label->dot1Label()->alpha(), 0);

    // A second configure starts one new cycle in place of the first.
    fill(cell, kScanRow);
    RunLoop::main().runUntilIdle();
    // A count of 24 here would mean that the first cycle was still running beside the second.
    EXPECT_EQ(dotRecords(*label), 12u);

    // Clearing the flag stops the dots at once: the run loop is not turned before the checks. The
    // dots also return to full alpha, so a stopped label does not stay at the 0 seen above.
    cell->setShouldAnimateCapturelyLabel(false);
    EXPECT_EQ(dotRecords(*label), 0u);
    EXPECT_EQ(label->dot2Label()->alpha(), 1);

    fill(cell, kScanRow);
    RunLoop::main().runUntilIdle();
    // This removal comes after the queued start has run, so there are records for it to stop.
    cell->removeFromSuperview();
    EXPECT_EQ(dotRecords(*label), 0u);
    EXPECT_TRUE(label->dot3Label()->transform().isIdentity());

    // A start queued before the removal still runs on a cell that is alive.
    fill(cell, kScanRow);
    cell->removeFromSuperview();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(dotRecords(*label), 12u);
    // The cell has already left its superview, so no later removal will end this cycle. It is
    // stopped by hand to keep its records out of the shared animator.
    label->stopAnimation();
}

TEST_F(ExpenseScanRowTest, AStartQueuedForAFreedCellTouchesNothing) {
    fill(cell, kScanRow);
    // The superview holds the cell as well, so the cell must leave it before reset() can free it.
    cell->removeFromSuperview();
    std::weak_ptr<ExpenseControllerCapturelyViewCell> freed = cell;
    // The label goes away with the cell, so dotRecords cannot be used here. The total of all
    // records is compared before and after instead.
    std::size_t running = UIViewAnimator::shared().runningAnimations().size();
    cell.reset();
    // The queued start holds the cell weakly: it is gone at once, and the start animates nothing.
    EXPECT_TRUE(freed.expired());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(UIViewAnimator::shared().runningAnimations().size(), running);
}

TEST_F(ExpenseScanRowTest, TheButtonCallsTheScriptOnceWithNoArguments) {
    fill(cell, kScanRow);
    UIViewTallyvane::onTouchUpInside(cell->manualEntryButton());
    EXPECT_EQ(calls(), "manual[]");
    cell->removeFromSuperview();
}

class ExpenseReceiptRowTest : public ExpenseRowFixture {
protected:
    void SetUp() override {
        ExpenseRowFixture::SetUp();
        // Knows the three placeholder images by name, so that shown() can turn the image in the
        // view back into a name.
        images = std::make_unique<StylerImageNames>(
            std::vector<std::string>{"empty-missing-receipt", "empty-upload-receipt",
                                     "thumbnail-missing-receipt"},
            [this](const std::string& path, const std::string& data) { writeResource(path, data); });
        // The 40 point width is what later tells this receipt apart from a placeholder.
        writeDocument("receipt.png", *ImageCodec::encodePNG(ImageBitmap(40, 60)));
        eval(
            "var receipt = function (path, type, violation, readonly) { return row('expense.receipt', "
            "{receiptFilePath: path, expenseType: type, hasViolation: violation, "
            "onReceiptSelectedCallback: record('receipt')}, readonly); };");
        cell = makeCell<ExpenseControllerReceiptViewCell>("expense.receipt");
    }

    std::string shown() const { return images->nameOf(cell->receiptImageView()->image()); }
    double height() const { return cell->receiptImageViewHeightContraint()->constant(); }
    // Puts the running test's name into the address, so the same short name gives a different URL
    // in each test.
    std::string url(const std::string& name) const {
        return "https://img.example.com/" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "/" + name;
    }

    std::unique_ptr<StylerImageNames> images;
    std::shared_ptr<ExpenseControllerReceiptViewCell> cell;
};

TEST_F(ExpenseReceiptRowTest, RowsWithoutAReceiptShowTheirPlaceholderSmall) {
    // With no path, the violation and read-only flags and the expense type choose the image. A
    // path of 42 counts as no path and gives the same image as undefined. An empty string does
    // count as a path, but no image comes of it, so it ends at the thumbnail.
    struct Case {
        const char* row;
        const char* image;
    } cases[] = {
        {"receipt(undefined, 'cash', true, false)", "empty-missing-receipt"},
        {"receipt(undefined, 'cash', false, false)", "empty-upload-receipt"},
        {"receipt(undefined, 'cash', false, true)", "thumbnail-missing-receipt"},
        {"receipt(undefined, 'reward', false, false)", "thumbnail-missing-receipt"},
        {"receipt(42, 'cash', false, false)", "empty-upload-receipt"},       // not a path: none
        {"receipt('', 'cash', false, false)", "thumbnail-missing-receipt"},  // nothing to read
    };
    // One cell takes the rows in turn, so from the second row on each must replace what the row
    // before it left.
    for (const Case& c : cases) {
        fill(cell, c.row);
        EXPECT_EQ(shown(), c.image) << c.row;
        EXPECT_EQ(height(), 225) << c.row;
        EXPECT_EQ(cell->receiptImageView()->contentMode(), UIViewContentMode::Center) << c.row;
        EXPECT_FALSE(cell->receiptImageView()->alignTop()) << c.row;
    }
}

TEST_F(ExpenseReceiptRowTest, AReceiptFileGrowsTheRowInOneUpdateWithoutAnimation) {
    // A new cell starts at 350, so it is first brought down to 225. Otherwise the file would have
    // no height to change.
    fill(cell, "receipt(undefined, 'cash', false, false)");
    // Dropped after the first fill, so the log and the animator's list hold only what the receipt
    // file causes.
    table->log.clear();
    UIViewAnimator::shared().reset();
    fill(cell, "receipt('" + documentPath("receipt.png") + "', 'cash', false, false)");
    EXPECT_EQ(height(), 350);
    EXPECT_EQ(cell->receiptImageView()->contentMode(), UIViewContentMode::ScaleAspectFill);
    EXPECT_TRUE(cell->receiptImageView()->alignTop());
    EXPECT_EQ(cell->receiptImageView()->image()->size().width, 40);
    EXPECT_EQ(table->log, (std::vector<std::string>{"begin(still)", "end(still)"}));
    // Animations go off once and come back on, which leaves the shared switch as it was found.
    EXPECT_EQ(UIViewAnimator::shared().animationsEnabledChanges(), (std::vector<bool>{false, true}));
    EXPECT_EQ(cell->sizeThatFits({390, 0}).height, 350);

    // The same outcome again starts no update.
    fill(cell, "receipt('" + documentPath("receipt.png") + "', 'cash', false, false)");
    // The log was not cleared, so these two entries are still the begin and end of the first
    // growth.
    EXPECT_EQ(table->log.size(), 2u);

    // A tap hands the script one true, read-only rows too.
    fill(cell, "receipt(undefined, 'cash', false, true)");
    cell->onReceiptImageViewSelected();
    EXPECT_EQ(calls(), "receipt[true]");
}

TEST_F(ExpenseReceiptRowTest, ARemoteReceiptWaitsAtTheCurrentHeightThenFollowsItsDownload) {
    fill(cell, "receipt('" + url("a") + "', 'cash', false, false)");
    EXPECT_EQ(shown(), "thumbnail-missing-receipt");
    EXPECT_EQ(height(), 350);  // the new cell's big layout stands until the download reports
    EXPECT_EQ(cell->receiptImageView()->contentMode(), UIViewContentMode::Center);
    EXPECT_FALSE(cell->receiptImageView()->alignTop());
    // A failed download is what shrinks the row from 350 to 225; the thumbnail stays.
    reportDownload(url("a"), false, "");
    EXPECT_EQ(height(), 225);
    EXPECT_EQ(shown(), "thumbnail-missing-receipt");

    fill(cell, "receipt('" + url("b") + "', 'cash', false, false)");
    // The cell is small by now, so this wait is at 225: waiting keeps whatever height the cell
    // has.
    EXPECT_EQ(height(), 225);
    reportDownload(url("b"), true, "receipt.png");
    EXPECT_EQ(height(), 350);
    EXPECT_EQ(cell->receiptImageView()->image()->size().width, 40);
}

TEST_F(ExpenseReceiptRowTest, ACellReboundWithoutAReceiptIgnoresTheEarlierRowsDownload) {
    fill(cell, "receipt(undefined, 'cash', false, false)");
    fill(cell, "receipt('" + url("other-expense") + "', 'cash', false, false)");
    fill(cell, "receipt(undefined, 'cash', false, false)");
    // The report is a success, so a cell still listening would grow to 350 and show the receipt in
    // place of its placeholder.
    reportDownload(url("other-expense"), true, "receipt.png");
    EXPECT_EQ(height(), 225);
    EXPECT_EQ(shown(), "empty-upload-receipt");
}
