/*
 * Checks the label's three behaviours: its state when fresh, its text changes and its cycle of
 * dots. Animations are read as records from the shared UIViewAnimator, which tell property, delay,
 * duration and end values without looking at frames in between. Time is moved by advancing the
 * main RunLoop, so a cycle of seconds is tested at once. Starting the cycle adds records for the
 * dots, and stopping it must remove them and restore the dots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/support/AppHomeFixture.h"

namespace {
// Picks one view's records out of the shared list and keeps their order. A record holds its view
// weakly, so one whose view is gone locks to null and matches no live view.
std::vector<UIViewAnimationRecord> recordsOf(const std::shared_ptr<UIView>& view) {
    std::vector<UIViewAnimationRecord> found;
    for (const auto& record : UIViewAnimator::shared().runningAnimations())
        if (record.view.lock() == view) found.push_back(record);
    return found;
}
}  // namespace

class CapturelyningAnimatedLabelTest : public AppHomeFixture {
protected:
    // Made once the test's own bundle is in place: its fonts are that bundle's.
    void SetUp() override {
        AppHomeFixture::SetUp();
        label = CapturelyningAnimatedLabel::make();
    }

    std::vector<std::shared_ptr<UILabel>> dots() const {
        return {label->dot1Label(), label->dot2Label(), label->dot3Label()};
    }
    // Sums the records of all three dots. A running cycle has 4 for each dot, so the total is 3 ×
    // 4 = 12, and 0 means that nothing runs.
    std::size_t dotRecords() const {
        std::size_t count = 0;
        for (const auto& dot : dots()) count += recordsOf(dot).size();
        return count;
    }

    std::shared_ptr<CapturelyningAnimatedLabel> label;
};

TEST_F(CapturelyningAnimatedLabelTest, AFreshLabelShowsTheTitleDotsAndIconWithAnEmptyShownSubtitle) {
    auto title = label->capturelyningLabel();
    EXPECT_EQ(title->text(), "Capturelyning");
    EXPECT_TRUE(title->textColor()->isEqual(*UIColorTallyvane::brandGreen()));
    EXPECT_EQ(title->font()->fontName(), UIFontTallyvane::appFontBoldOfSize(14)->fontName());
    EXPECT_EQ(title->font()->pointSize(), 14);
    for (const auto& dot : dots()) {
        EXPECT_EQ(dot->text(), ".");
        EXPECT_EQ(dot->alpha(), 1);
        EXPECT_TRUE(dot->transform().isIdentity());
        EXPECT_FALSE(dot->isHidden());
        EXPECT_TRUE(dot->font()->pointSize() == 14);
    }
    EXPECT_FALSE(label->scanningIconImageView()->isHidden());
    EXPECT_EQ(label->scanningIconImageView()->contentMode(), UIViewContentMode::Center);
    // On a fresh label the subtitle counts as not visible because it has no text, yet its view is
    // not hidden. The two answers differ until a subtitle is set.
    EXPECT_FALSE(label->isCapturelySubtitleVisible());
    EXPECT_FALSE(label->capturelySubtitleLabel()->isHidden());
    EXPECT_EQ(label->capturelySubtitleLabel()->text(), "");
    // Zero means no limit on lines, so a long subtitle may wrap.
    EXPECT_EQ(label->capturelySubtitleLabel()->numberOfLines(), 0);
    // All six parts sit in the container, in order.
    ASSERT_EQ(label->subviews().size(), 1u);
    EXPECT_EQ(label->subviews()[0], label->containerView());
    EXPECT_EQ(label->containerView()->subviews().size(), 6u);
    EXPECT_EQ(label->containerView()->subviews()[4], label->scanningIconImageView());

    CGAffineTransform rest = CapturelyningAnimatedLabel::initialTransform();
    // Half scale on both axes and a shift of 0.01 upwards: the point (10, 10) lands on (5, 4.99).
    EXPECT_EQ(rest, (CGAffineTransform{0.5, 0, 0, 0.5, 0, -0.01}));
}

TEST_F(CapturelyningAnimatedLabelTest, TextsCrossDissolveAndTheSubtitleShowsOnlyWhenItHasText) {
    label->setText("Scanning");
    EXPECT_EQ(label->capturelyningLabel()->text(), "Scanning");
    auto records = recordsOf(label);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].property, "transition");
    EXPECT_EQ(records[0].duration, 0.2);
    // The cross dissolve value has more than one bit set in UIKit, so the masked result is
    // compared with the whole value. A test for nonzero would also accept another transition that
    // shares a bit.
    EXPECT_EQ(records[0].options & UIViewAnimationOptionTransitionCrossDissolve,
              unsigned(UIViewAnimationOptionTransitionCrossDissolve));
    // Lets the 0.2 s transition run out before the next text change.
    RunLoop::main().advance(0.2);

    label->setSubtitle("Reading the receipt");
    EXPECT_TRUE(label->isCapturelySubtitleVisible());
    EXPECT_FALSE(label->capturelySubtitleLabel()->isHidden());
    EXPECT_EQ(label->capturelySubtitleLabel()->text(), "Reading the receipt");
    // Clearing a subtitle that was shown hides its view, unlike on the fresh label, where the
    // empty subtitle is not hidden.
    label->setSubtitle("");
    EXPECT_FALSE(label->isCapturelySubtitleVisible());
    EXPECT_TRUE(label->capturelySubtitleLabel()->isHidden());
}

TEST_F(CapturelyningAnimatedLabelTest, TheDotsCycleInSixCubicKeyframesUntilStopped) {
    // The dots are hidden first, so the check after startAnimation proves that starting shows them
    // by itself.
    label->setAreDotsVisible(false);
    for (const auto& dot : dots()) EXPECT_TRUE(dot->isHidden());
    label->startAnimation();
    for (const auto& dot : dots()) EXPECT_FALSE(dot->isHidden());

    // Where each dot starts: half size, a hair up, unseen; then its keyframes in the 3 s cycle.
    struct Expected {
        double delay, duration, to;
    };
    // One row for each dot, fade in before fade out. The starts are 0.3 s apart but the ends
    // coincide: 0.0 + 1.35, 0.3 + 1.05 and 0.6 + 0.75 all give 1.35 s, and 1.8 + 1.2, 2.1 + 0.9
    // and 2.4 + 0.6 all give 3 s. So the dots appear one after another, are full together and are
    // gone together when the cycle ends.
    const std::vector<std::vector<Expected>> keyframes = {
        {{0.0, 1.35, 1}, {1.8, 1.2, 0}}, {{0.3, 1.05, 1}, {2.1, 0.9, 0}}, {{0.6, 0.75, 1}, {2.4, 0.6, 0}}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto records = recordsOf(dots()[i]);
        std::vector<UIViewAnimationRecord> alphas;
        for (const auto& record : records) {
            // The calculation mode is a field inside the option bits, so the mask cuts it out
            // before it is compared.
            EXPECT_EQ(record.options & UIViewKeyframeAnimationCalculationModeMask,
                      unsigned(UIViewKeyframeAnimationOptionCalculationModeCubic));
            EXPECT_TRUE(record.options & UIViewAnimationOptionRepeat);
            if (record.property == "alpha") alphas.push_back(record);
        }
        EXPECT_EQ(records.size(), 4u) << i;  // alpha and transform, twice
        // Stops the test here if a record is missing, since the loop below indexes both.
        ASSERT_EQ(alphas.size(), 2u) << i;
        EXPECT_EQ(std::get<double>(alphas[0].from), 0) << i;
        for (std::size_t k = 0; k < 2; ++k) {
            // Times such as 0.3 and 1.05 have no exact binary form, so values that were calculated
            // may differ in the last bits.
            EXPECT_NEAR(alphas[k].delay, keyframes[i][k].delay, 1e-9) << i << k;
            EXPECT_NEAR(alphas[k].duration, keyframes[i][k].duration, 1e-9) << i << k;
            EXPECT_EQ(std::get<double>(alphas[k].to), keyframes[i][k].to) << i << k;
        }
    }
    // A repeating cycle never completes on its own.
    RunLoop::main().advance(30);
    // 30 s is ten whole cycles, and all the records are still there.
    EXPECT_EQ(dotRecords(), 12u);

    // A restart replaces the running cycle with a new one from its start.
    label->startAnimation();
    // 12 and not 24: the old records are gone once the new ones are in.
    EXPECT_EQ(dotRecords(), 12u);

    // Stopping puts the dots back to full size and full alpha, not to the small, unseen state from
    // which a cycle starts.
    label->stopAnimation();
    EXPECT_EQ(dotRecords(), 0u);
    for (const auto& dot : dots()) {
        EXPECT_EQ(dot->alpha(), 1);
        EXPECT_TRUE(dot->transform().isIdentity());
    }
}
