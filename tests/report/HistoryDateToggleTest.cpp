/*
 * Checks how a tap on a history row's date swaps the short date for the full one and back. The run
 * loop's clock is moved by hand, so the tests read the label, the cell's flag and the shared
 * animator at chosen moments. Counted from the tap, the first fade is over by 0.3 s, the fade back
 * begins at 5.25 s and the toggle has ended by 5.55 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/report/ReportControllerHistoryDetailCell.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/report/HistoryCellFixture.h"

class HistoryDateToggleTest : public HistoryCellFixture {
protected:
    void SetUp() override {
        HistoryCellFixture::SetUp();
        cell = showCell<ReportControllerHistoryDetailCell>("ReportControllerHistoryDetailCell");
        ASSERT_NE(cell, nullptr);
        label = cell->dateLabel();
    }

    // Layout gives the label its frame before the tap is aimed at it; draining the run loop lets
    // the tap take effect before the caller's next check.
    void tapDate() {
        cell->layoutIfNeeded();
        AppDriver::tapView(label);
        RunLoop::main().runUntilIdle();
    }
    // Seconds of the run loop's clock.
    static void advance(double seconds) { RunLoop::main().advance(seconds); }
    // The animator is shared by all views, so a record has to match the label too; one whose view
    // is gone locks to null and can't match.
    bool crossFading() const {
        for (const auto& record : UIViewAnimator::shared().runningAnimations())
            if (record.view.lock() == label && record.property == "transition") return true;
        return false;
    }

    std::shared_ptr<ReportControllerHistoryDetailCell> cell;
    std::shared_ptr<UILabel> label;
};

TEST_F(HistoryDateToggleTest, ATapShowsTheFullDateForFiveSecondsBetweenTwoCrossFades) {
    cell->configureDate("Jan 2", "January 2, 2026 10:00");
    EXPECT_EQ(label->text(), "Jan 2");
    tapDate();
    EXPECT_EQ(label->text(), "January 2, 2026 10:00");
    EXPECT_TRUE(cell->isAnimatingDate());
    EXPECT_TRUE(crossFading());
    advance(0.3);
    EXPECT_FALSE(crossFading());
    tapDate();     // ignored while the toggle runs
    advance(4.9);  // 5.2 s
    EXPECT_EQ(label->text(), "January 2, 2026 10:00");
    EXPECT_FALSE(crossFading());
    advance(0.1);  // 5.3 s: the fade back began at 5.25 s
    EXPECT_EQ(label->text(), "Jan 2");
    EXPECT_TRUE(crossFading());
    EXPECT_TRUE(cell->isAnimatingDate());
    advance(0.25);  // 5.55 s
    EXPECT_FALSE(crossFading());
    EXPECT_FALSE(cell->isAnimatingDate());

    // Without a full date the label is empty for those five seconds.
    cell->configureDate("Jan 3", "");
    tapDate();
    EXPECT_EQ(label->text(), "");
    advance(6);
    EXPECT_EQ(label->text(), "Jan 3");
}

TEST_F(HistoryDateToggleTest, AConfigurationEndsARunningToggleAndAFreedCellIsNotTouched) {
    cell->configureDate("Jan 2", "January 2");
    tapDate();
    advance(2);
    cell->configureDate("Feb 9", "February 9");
    EXPECT_EQ(label->text(), "Feb 9");
    EXPECT_FALSE(cell->isAnimatingDate());
    // 2 + 4 = 6 s after the tap, past the 5.25 s at which the dropped toggle would have faded
    // back.
    advance(4);
    EXPECT_EQ(label->text(), "Feb 9");
    tapDate();  // answered at once
    EXPECT_EQ(label->text(), "February 9");

    // Expiry shows that the pending toggle doesn't own the cell. The fixture still holds the
    // label, whose text must stay as it was when the cell went.
    std::weak_ptr<ReportControllerHistoryDetailCell> weak = cell;
    cell->removeFromSuperview();
    cell.reset();
    EXPECT_TRUE(weak.expired());
    advance(6);
    EXPECT_EQ(label->text(), "February 9");
}
