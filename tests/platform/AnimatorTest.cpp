/*
 * Drives view animations by moving the main run loop's clock by hand, and checks what the shared
 * animator holds and when completions run. An animation block writes its final values to the view
 * at once, while the animator keeps a record per changed property with its from-value, delay and
 * duration. Completions arrive only through the run loop, so a test has to advance it or run it
 * until idle before looking at the collected flags. The flags pile up within a test, so each
 * expectation lists the earlier ones too.
 */
#include <functional>

#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
class AnimatorTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        view = std::make_shared<UIView>(CGRect(0, 0, 100, 100));
        // The view must hang in a shown window, because leaving the window interrupts its
        // animations.
        root->view()->addSubview(view);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> view;
    std::vector<bool> finished;
    // The callback holds a bare pointer to the fixture, so it must have run or been dropped before
    // the fixture goes. Flags are kept in the order the completions ran.
    UIView::AnimationCompletion record() {
        return [this](bool done) { finished.push_back(done); };
    }
};

TEST_F(AnimatorTest, FinalValuesAtOnceAndTheCompletionAfterDelayAndDuration) {
    UIView::animate(
        0.3, 0.2, UIViewAnimationOptionCurveEaseOut,
        [&] {
            view->setAlpha(0.5);
            view->setFrame(CGRect(10, 20, 50, 60));
        },
        record());
    EXPECT_EQ(view->alpha(), 0.5);
    EXPECT_EQ(view->frame(), CGRect(10, 20, 50, 60));
    auto records = UIViewAnimator::shared().runningAnimations();
    ASSERT_EQ(records.size(), 3u);  // alpha, centre, bounds
    EXPECT_EQ(records[0].property, "alpha");
    EXPECT_EQ(std::get<double>(records[0].from), 1);
    EXPECT_EQ(std::get<double>(records[0].to), 0.5);
    EXPECT_EQ(records[0].delay, 0.2);
    EXPECT_EQ(records[0].duration, 0.3);

    // The end lies at delay plus duration, 0.2 + 0.3 = 0.5: a clock at 0.49 is just short of it,
    // and the next 0.01 reaches it.
    RunLoop::main().advance(0.49);
    EXPECT_TRUE(finished.empty());
    RunLoop::main().advance(0.01);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty());
}

TEST_F(AnimatorTest, NothingToAnimateCompletesOnTheNextTurnNeverAtOnce) {
    // Four ways to have nothing to run: an empty block, a zero duration, animations switched off,
    // and a block run without animation. Each still owes its completion a true, and the alpha
    // writes still land, the last leaving 0.6.
    UIView::animate(
        0.3, [] {}, record());
    UIView::animate(
        0, [&] { view->setAlpha(0.2); }, record());
    UIView::setAnimationsEnabled(false);
    UIView::animate(
        0.3, [&] { view->setAlpha(0.4); }, record());
    // The switch is static and so reaches beyond this call; it goes back on so that the next case
    // depends on performWithoutAnimation alone.
    UIView::setAnimationsEnabled(true);
    UIView::performWithoutAnimation([&] {
        UIView::animate(
            0.3, [&] { view->setAlpha(0.6); }, record());
    });
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(view->alpha(), 0.6);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(finished, (std::vector<bool>{true, true, true, true}));
}

TEST_F(AnimatorTest, InterruptedAnimationsCompleteWithFalseOnTheNextTurn) {
    UIView::animate(
        1, [&] { view->setAlpha(0); }, record());
    // Removing only queues the completion: the flag is still missing here and turns up once the
    // run loop has run.
    UIViewAnimator::shared().removeAllAnimations(*view);
    EXPECT_TRUE(finished.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(finished, std::vector<bool>{false});

    // Leaving the window interrupts too.
    UIView::animate(
        1, [&] { view->setAlpha(1); }, record());
    view->removeFromSuperview();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(finished, (std::vector<bool>{false, false}));

    // A later animation from the current state replaces an earlier one of the same property.
    root->view()->addSubview(view);
    // Alpha is 1 from the animation before, so fading to 0 is a real change with a record to
    // replace.
    UIView::animate(
        1, [&] { view->setAlpha(0); }, record());
    UIView::animate(
        0.2, 0, UIViewAnimationOptionBeginFromCurrentState, [&] { view->setAlpha(1); }, record());
    RunLoop::main().advance(0.2);
    EXPECT_EQ(finished, (std::vector<bool>{false, false, false, true}));
    // Runs past the one-second end the replaced animation would have had, to show that its
    // completion is not called a second time.
    RunLoop::main().advance(1);
    EXPECT_EQ(finished.size(), 4u);
}

TEST_F(AnimatorTest, RepeatingAnimationsNeverCompleteUntilRemoved) {
    // Ten seconds cover twenty rounds of 0.5 without a completion; only the removal brings one,
    // with false.
    UIView::animate(
        0.5, 0, UIViewAnimationOptionRepeat, [&] { view->setAlpha(0.3); }, record());
    RunLoop::main().advance(10);
    EXPECT_TRUE(finished.empty());
    UIViewAnimator::shared().removeAllAnimations(*view);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(finished, std::vector<bool>{false});
}

// A spinner's quarter turns: each turn starts the next from its completion.
TEST_F(AnimatorTest, AChainOfTheSameChangesCountsAsRepeatingFromItsThirdLink) {
    int turns = 0;
    bool spinning = true;
    // The function calls itself through a reference and the completions refer to these locals, so
    // no link may still be running when the test returns.
    std::function<void()> turn = [&] {
        ++turns;
        UIView::animate(
            0.15, [&] { view->setTransform(view->transform().concat(CGAffineTransform::makeRotation(1.5))); },
            [&](bool) {
                if (spinning) turn();
            });
    };
    turn();
    EXPECT_TRUE(UIViewAnimator::shared().isAnimating());
    RunLoop::main().advance(0.15);
    EXPECT_EQ(turns, 2);
    EXPECT_TRUE(UIViewAnimator::shared().isAnimating());
    RunLoop::main().advance(0.15);
    EXPECT_EQ(turns, 3);
    // The third link is running, yet the animator answers that it is not animating: a chain taken
    // as repeating no longer counts, just as an endless animation would never let a waiter finish.
    EXPECT_FALSE(UIViewAnimator::shared().isAnimating());
    // An animation of something else beside it ends as any does.
    UIView::animate(
        0.2, [&] { view->setAlpha(0.5); }, record());
    EXPECT_TRUE(UIViewAnimator::shared().isAnimating());
    RunLoop::main().advance(0.2);
    EXPECT_FALSE(UIViewAnimator::shared().isAnimating());
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_GT(turns, 3);
    // Links start at 0, 0.15, 0.3 and 0.45, and the clock is at 0.5. The last 0.15 passes the
    // running link's end at 0.6, where it starts no other.
    spinning = false;
    RunLoop::main().advance(0.15);
}

TEST_F(AnimatorTest, KeyframesAndCrossDissolvesCompleteAfterTheirWholeDuration) {
    UIView::animateKeyframes(
        1, 0, 0,
        [&] {
            // Start and duration are fractions of the whole: 0.5 of one second gives the second
            // record its delay and duration of 0.5. Both records are of alpha, and neither
            // replaces the other.
            UIView::addKeyframe(0, 0.5, [&] { view->setAlpha(0.5); });
            UIView::addKeyframe(0.5, 0.5, [&] { view->setAlpha(1); });
        },
        record());
    auto records = UIViewAnimator::shared().runningAnimations();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].delay, 0.5);
    EXPECT_EQ(records[1].duration, 0.5);
    UIView::transition(
        view, 0.25, UIViewAnimationOptionTransitionCrossDissolve, [&] { view->setHidden(true); }, record());
    RunLoop::main().advance(0.25);
    EXPECT_EQ(finished, std::vector<bool>{true});
    RunLoop::main().advance(0.75);
    EXPECT_EQ(finished, (std::vector<bool>{true, true}));
}
TEST_F(AnimatorTest, PresentationValuesFollowTheRunningRecordsOnTheClock) {
    auto& animator = UIViewAnimator::shared();
    // Gives -1, which no alpha here takes, when no record of the property is running.
    auto alpha = [&] {
        auto value = animator.presentationValue(*view, "alpha");
        return value ? std::get<double>(*value) : -1;
    };
    EXPECT_FALSE(animator.presentationValue(*view, "alpha"));
    // Delay 2 and duration 4: the from-value 1 holds until 2, and at 3 a quarter of the way is
    // done, so 1 - 0.25 = 0.75.
    UIView::animate(
        4, 2, UIViewAnimationOptionCurveLinear, [&] { view->setAlpha(0); }, nullptr);
    UIView::animate(
        1, 0, UIViewAnimationOptionCurveEaseOut,
        [&] {
            view->setCenter(CGPoint{0, 0});
        },
        nullptr);
    EXPECT_EQ(alpha(), 1);
    RunLoop::main().advance(1.9);
    EXPECT_EQ(alpha(), 1);
    RunLoop::main().advance(1.1);  // a quarter of the linear fade
    EXPECT_DOUBLE_EQ(alpha(), 0.75);
    // A later record of the same property decides while both run: its from-value during its delay.
    view->setAlpha(1);
    UIView::animate(
        1, 1, UIViewAnimationOptionCurveLinear, [&] { view->setAlpha(0.5); }, nullptr);
    EXPECT_EQ(alpha(), 1);
    // Half a second into the later fade from 1 to 0.5 gives 0.75; the earlier record, 2.5 seconds
    // into its 4, would give 0.375.
    RunLoop::main().advance(1.5);
    EXPECT_DOUBLE_EQ(alpha(), 0.75);
    RunLoop::main().advance(3);
    EXPECT_FALSE(animator.presentationValue(*view, "alpha"));
    EXPECT_FALSE(animator.presentationValue(*view, "center"));

    // An ease-out curve runs ahead of a linear one.
    UIView::animate(
        1, 0, UIViewAnimationOptionCurveEaseOut, [&] { view->setAlpha(0); }, nullptr);
    RunLoop::main().advance(0.5);
    EXPECT_LT(alpha(), 0.5);
    EXPECT_GT(alpha(), 0);
}

}  // namespace
