/*
 * Drives the press effect of UIViewCustomOnPress with simulated touches on a card view and checks
 * its timing, its look and the calls to the delegate. The fixture puts the card in a window and
 * attaches the effect; a test then taps, holds or drags and moves the run loop's clock forward to
 * chosen moments. Most checks are tied to those moments, so the order and size of the advances
 * matter. A finished gesture must leave the card exactly as the fixture set it up.
 */
#include <gtest/gtest.h>

#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIEvent.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Keeps the views themselves, so a test can check which view was reported as well as how often.
class CountingDelegate : public CustomOnPressViewDelegate {
public:
    void customViewPressed(const std::shared_ptr<UIView>& view) override { pressed.push_back(view); }
    std::vector<std::shared_ptr<UIView>> pressed;
};

}  // namespace

class PressAndHoldViewTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        auto root = std::make_shared<UIViewController>();
        window = showWindow(root);
        card = std::make_shared<UIView>(CGRect(50, 100, 200, 80));
        // Set before the effect is attached and deliberately not 0, so that hiding the shadow
        // during a hold and restoring it afterwards can be told apart.
        card->layer()->setShadowOpacity(0.1f);
        root->view()->addSubview(card);
        delegate = std::make_shared<CountingDelegate>();
        UIViewCustomOnPress::addCustomOnPress(card, delegate);
    }

    // Covers everything the effect alters. The frame is checked as well as the anchor and
    // transform, since putting the anchor back without correcting the position would leave the
    // card shifted.
    void expectAtRest() {
        EXPECT_EQ(card->layer()->anchorPoint(), (CGPoint{0.5, 0.5}));
        EXPECT_TRUE(card->transform().isIdentity());
        EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0.1f);
        EXPECT_EQ(card->frame(), CGRect(50, 100, 200, 80));
        EXPECT_FALSE(UIViewCustomOnPress::isCustomPressActive(card));
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> card;
    std::shared_ptr<CountingDelegate> delegate;
};

TEST_F(PressAndHoldViewTest, ATapTellsTheDelegateOnceAtOnceAndTheViewComesBackAfterTheKeyframes) {
    ASSERT_TRUE(AppDriver::tapView(card));
    // No time has been advanced yet, so the call cannot be waiting for the animation.
    ASSERT_EQ(delegate->pressed.size(), 1u);
    EXPECT_EQ(delegate->pressed[0], card);

    // Anchored at the bottom middle without moving; the dip is the first keyframe.
    EXPECT_EQ(card->layer()->anchorPoint(), (CGPoint{0.5, 1}));
    // Moving the anchor from the middle to the bottom edge would by itself lift the 80-point-high
    // card by 40, from y 100 to 60; the position has to be corrected along with it.
    EXPECT_EQ(card->frame(), CGRect(50, 100, 200, 80));
    bool dipped = false;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        // The property test must come first: std::get throws if the record holds a value of
        // another type.
        if (record.property != "transform" || record.view.lock() != card) continue;
        if (std::get<CGAffineTransform>(record.to) == CGAffineTransform::makeScale(0.975, 0.975)) {
            dipped = true;
            EXPECT_DOUBLE_EQ(record.delay, 0);
            // The dip takes 47% of the 0.35 s animation, 0.1645 s.
            EXPECT_NEAR(record.duration, 0.35 * 0.47, 1e-9);
        }
    }
    EXPECT_TRUE(dipped);

    // The reset is due at 0.35 + 0.1 = 0.45 s. This stops at 0.40 s, just before it, and the next
    // advance reaches 0.46 s.
    RunLoop::main().advance(0.35 + 0.05);
    EXPECT_EQ(card->layer()->anchorPoint(), (CGPoint{0.5, 1}));  // the reset waits 0.1 s
    RunLoop::main().advance(0.06);
    expectAtRest();
    EXPECT_EQ(delegate->pressed.size(), 1u);
}

TEST_F(PressAndHoldViewTest, AHoldShrinksTheViewAndTellsTheDelegateOnceWhenLiftedInside) {
    ASSERT_TRUE(AppDriver::pressView(card, 0.5));
    // Well inside the 0.5 s hold, yet the shrink is already complete and the delegate has heard
    // nothing.
    RunLoop::main().advance(0.16);
    EXPECT_EQ(card->transform(), CGAffineTransform::makeScale(0.975, 0.975));
    EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0);
    EXPECT_TRUE(UIViewCustomOnPress::isCustomPressActive(card));
    EXPECT_TRUE(delegate->pressed.empty());

    // Brings the clock to 0.51 s, just past the lift.
    RunLoop::main().advance(0.35);  // lifts at 0.5 s
    EXPECT_EQ(delegate->pressed.size(), 1u);
    RunLoop::main().advance(0.25);
    expectAtRest();
    EXPECT_EQ(delegate->pressed.size(), 1u);  // the tap recogniser lost the touch
}

TEST_F(PressAndHoldViewTest, AHoldLiftedOutsideRestoresTheViewAndTellsNobody) {
    // The middle of the 200 by 80 card, converted to window coordinates for the touch.
    CGPoint inside = card->convertPointToView({100, 40}, nullptr);
    auto touch = AppDriver::touchDown(inside, window);
    RunLoop::main().advance(0.2);
    ASSERT_EQ(card->transform(), CGAffineTransform::makeScale(0.975, 0.975));

    // 300 points down from the card's middle is far below its lower edge, which is only 40 away.
    AppDriver::moveTouch(touch, {inside.x, inside.y + 300});
    EXPECT_TRUE(card->transform().isIdentity());  // restored as soon as the finger leaves
    EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0.1f);
    AppDriver::liftTouch(touch);
    RunLoop::main().advance(0.5);
    EXPECT_TRUE(delegate->pressed.empty());
    expectAtRest();
}

TEST_F(PressAndHoldViewTest, AddingTwiceKeepsTheSecondDelegateAndTwoPairsOfRecognisers) {
    auto second = std::make_shared<CountingDelegate>();
    UIViewCustomOnPress::addCustomOnPress(card, second);
    // One pair from SetUp and one from this test: a second call does not remove the first pair.
    EXPECT_EQ(card->gestureRecognizers().size(), 4u);
    ASSERT_TRUE(AppDriver::tapView(card));
    EXPECT_TRUE(delegate->pressed.empty());
    EXPECT_EQ(second->pressed.size(), 1u);  // one recogniser wins the tap

    UIViewCustomOnPress::removeAllGestureRecognizers(card);
    EXPECT_TRUE(card->gestureRecognizers().empty());
}

TEST_F(PressAndHoldViewTest, AGoneDelegateHearsNothingButTheViewStillAnimates) {
    // Drops the fixture's reference before the tap; the animation must not depend on having a
    // delegate.
    delegate.reset();
    ASSERT_TRUE(AppDriver::tapView(card));
    EXPECT_EQ(card->layer()->anchorPoint(), (CGPoint{0.5, 1}));
    RunLoop::main().advance(0.5);
    expectAtRest();
}
