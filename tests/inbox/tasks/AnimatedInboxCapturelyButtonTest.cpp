/*
 * Checks a button that starts as a hidden 50-point square and grows to show an icon and a title,
 * reading its constraint constants more than its frames. Each test takes a fresh button in a
 * 375-point host view and jumps to the end state, animates to it or resets it. The animator is
 * shared, so the fixture clears it before and after each test, and the tests read its running list
 * to tell an immediate change from an animated one.
 */
#include <gtest/gtest.h>

#include "app/inbox/tasks/AnimatedInboxCapturelyButton.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/support/AppHomeFixture.h"

namespace {
class AnimatedInboxCapturelyButtonTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        UIViewAnimator::shared().reset();
        host = std::make_shared<UIView>(CGRect(0, 0, 375, 50));
        button = AnimatedInboxCapturelyButton::make();
        host->addSubview(button);
    }
    void TearDown() override {
        UIViewAnimator::shared().reset();
        AppHomeFixture::TearDown();
    }

    double iconMargin() const { return button->iconImageViewLeftMarginToSuperviewConstraint()->constant(); }
    double gap() const { return button->titleLabelLeftMarginToIconConstraint()->constant(); }
    double width() const { return button->containerWidthConstraint()->constant(); }

    std::shared_ptr<UIView> host;
    std::shared_ptr<AnimatedInboxCapturelyButton> button;
};
}  // namespace

TEST_F(AnimatedInboxCapturelyButtonTest, ANewButtonIsAHiddenSquareWithTheIconInFrontOfTheButton) {
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(button->titleLabel()->isHidden());
    EXPECT_EQ(width(), 50);
    EXPECT_EQ(iconMargin(), 17.5);
    EXPECT_EQ(gap(), 100);
    EXPECT_EQ(button->titleLabel()->text(), "Scan Receipt");
    ASSERT_EQ(button->subviews().size(), 3u);
    EXPECT_EQ(button->subviews()[0], button->button());
    EXPECT_EQ(button->subviews()[1], button->iconImageView());
    EXPECT_EQ(button->subviews()[2], button->titleLabel());
    // The constants above can be read before layout; the frames below follow from them only once
    // the host has been laid out.
    host->layoutIfNeeded();
    EXPECT_EQ(button->frame().size, CGSize(50, 50));
    EXPECT_EQ(button->button()->frame(), button->bounds());
}

TEST_F(AnimatedInboxCapturelyButtonTest, TheEndStateCentresIconGapAndLabelWithoutClamping) {
    // The label measured by the layout pass: "Scan Receipt" is 102 points wide.
    button->showEndState(300);
    EXPECT_EQ(iconMargin(), 79);
    EXPECT_EQ(gap(), 15);
    EXPECT_EQ(width(), 300);
    EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(button->titleLabel()->isHidden());

    const struct {
        double width;
        double margin;
    } cases[] = {{300, 80}, {100, -20}, {140, 0}};
    // Pins the label to 100 points, so that icon, gap and label take 140 together and the margin
    // is (width - 140) / 2: 80 for 300, 0 for 140 and -20 for 100, where the content hangs over
    // both edges instead of stopping at 0.
    NSLayoutConstraint::activateConstraints(
        {button->titleLabel()->widthAnchor().constraintEqualToConstant(100)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        button->showEndState(c.width);
        EXPECT_EQ(iconMargin(), c.margin);
        EXPECT_EQ(width(), c.width);
    }
    EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty());
}

TEST_F(AnimatedInboxCapturelyButtonTest, GrowingIsAnimatedAndTheResetIsImmediate) {
    host->layoutIfNeeded();
    button->animateToEndState(300, 0);
    auto running = UIViewAnimator::shared().runningAnimations();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(running.empty());
    for (const auto& record : running) {
        EXPECT_EQ(record.duration, 0.75);
        EXPECT_EQ(record.delay, 0);
        EXPECT_EQ(record.options, 0u);
    }
    // The constraint already holds its final constant here, although the clock has not moved since
    // the animation began.
    EXPECT_EQ(width(), 300);
    EXPECT_FALSE(button->isHidden());
    // One second is past the 0.75 of the animation, so the reset starts from a finished growth.
    RunLoop::main().advance(1);

    button->resetToBeginningState();
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(button->titleLabel()->isHidden());
    EXPECT_EQ(width(), 50);
    EXPECT_EQ(iconMargin(), 17.5);
    EXPECT_EQ(gap(), 100);
    EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty());
    // No layout pass: the frame keeps the grown width until the next one.
    EXPECT_EQ(button->frame().width(), 300);
}
