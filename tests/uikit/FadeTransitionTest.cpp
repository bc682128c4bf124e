/*
 * Checks the 0.75 second fade that presents and dismisses a page, first through real view
 * controllers in a window and then through a hand-made context. In the hand-made cases a test
 * first asks the delegate method for the animation controller, which settles the direction, then
 * calls animateTransition and reads what the context recorded. Time is moved by advancing the main
 * run loop, so a check can sit just before or just after the end of the fade.
 */
#include <gtest/gtest.h>

#include "app/uikit/FadeTransition.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewControllerContextTransitioning.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// A context with a container of the test's choosing that records how it ended.
class RecordingContext : public UIViewControllerContextTransitioning {
public:
    RecordingContext(std::shared_ptr<UIView> container, std::shared_ptr<UIViewController> from,
                     std::shared_ptr<UIViewController> to, bool cancelled)
        : container_(std::move(container)),
          from_(std::move(from)),
          to_(std::move(to)),
          cancelled_(cancelled) {}

    std::shared_ptr<UIView> containerView() const override { return container_; }
    bool isAnimated() const override { return true; }
    std::shared_ptr<UIViewController> viewControllerForKey(UITransitionContextKey key) const override {
        // Any key other than From yields the destination controller, so the two constructor
        // arguments cover the whole lookup.
        return key == UITransitionContextKey::From ? from_ : to_;
    }
    std::shared_ptr<UIView> viewForKey(UITransitionContextKey key) const override {
        // Taken from the controller rather than stored, so the view and the controller for one key
        // cannot disagree.
        return viewControllerForKey(key)->view();
    }
    CGRect initialFrameForViewController(const std::shared_ptr<UIViewController>&) const override {
        // Both frame queries answer with an empty rectangle, so the sizes expected below cannot
        // have come from the context; they must follow from the container's frame.
        return {};
    }
    CGRect finalFrameForViewController(const std::shared_ptr<UIViewController>&) const override { return {}; }
    bool transitionWasCancelled() const override { return cancelled_; }
    // Appends instead of overwriting, so a transition that completed twice would leave two entries
    // and fail the comparison with a one-element vector.
    void completeTransition(bool didComplete) override { completions.push_back(didComplete); }

    std::vector<bool> completions;

private:
    std::shared_ptr<UIView> container_;
    std::shared_ptr<UIViewController> from_, to_;
    bool cancelled_;
};
}  // namespace

class FadeTransitionTest : public ViewLayerTest {};

TEST_F(FadeTransitionTest, APresentedPageFadesInAndOutOverThreeQuartersOfASecondEach) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto page = std::make_shared<UIViewController>();
    auto fade = std::make_shared<FadeTransition>();
    page->setModalPresentationStyle(UIModalPresentationStyle::Custom);
    page->setTransitioningDelegate(fade);

    bool presented = false;
    root->presentViewController(page, true, [&presented] { presented = true; });
    EXPECT_TRUE(fade->isPresenting());
    EXPECT_EQ(page->view()->alpha(), 1);  // the animation's end state, reached over time
    auto container = page->view()->superview();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->frame(), CGRect(0, 0, 390, 844));
    EXPECT_EQ(page->view()->frame(), CGRect(0, 0, 390, 844));
    // The two advances bracket the duration: at 0.74 s the presentation must still be running, and
    // at 0.74 + 0.02 = 0.76 s it must be over.
    RunLoop::main().advance(0.74);
    EXPECT_TRUE(page->isBeingPresented());
    RunLoop::main().advance(0.02);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(presented);
    EXPECT_TRUE(root->view()->window() != nullptr);  // a custom style leaves the presenter on screen

    bool dismissed = false;
    root->dismissViewControllerAnimated(true, [&dismissed] { dismissed = true; });
    EXPECT_FALSE(fade->isPresenting());
    RunLoop::main().advance(0.74);
    // Still in the hierarchy at 0.74 s, so the page is not taken away before its fade has ended.
    EXPECT_NE(page->view()->superview(), nullptr);
    RunLoop::main().advance(0.02);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(page->view()->superview(), nullptr);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_NE(fade->transitionContext(), nullptr);
}

TEST_F(FadeTransitionTest, TheContainerMovesUpByItsOriginAndThePageGrowsByTwiceIt) {
    // An origin of 20 makes the arithmetic visible. The container goes from y 20 to -20 and its
    // height from 824 to 844, while the page gets 824 + 2 * 20 = 864. With an origin of 0, as in
    // the first test, both would simply keep the container's size.
    auto container = std::make_shared<UIView>(CGRect(0, 20, 390, 824));
    auto presenter = std::make_shared<UIViewController>();
    auto page = std::make_shared<UIViewController>();
    auto context = std::make_shared<RecordingContext>(container, presenter, page, false);
    auto fade = std::make_shared<FadeTransition>();
    EXPECT_EQ(fade->animationControllerForPresentedController(page, presenter, presenter), fade);
    EXPECT_EQ(fade->transitionDuration(context), 0.75);
    fade->animateTransition(context);
    EXPECT_EQ(container->frame(), CGRect(0, -20, 390, 844));
    EXPECT_EQ(page->view()->frame(), CGRect(0, 0, 390, 864));
    EXPECT_EQ(page->view()->superview(), container);
    RunLoop::main().advance(0.75);
    EXPECT_EQ(context->completions, std::vector<bool>{true});
}

TEST_F(FadeTransitionTest, ADismissalEndsWithoutThePagesViewUnlessItWasCancelled) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "completed");
        auto container = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
        auto presenter = std::make_shared<UIViewController>();
        auto page = std::make_shared<UIViewController>();
        container->addSubview(page->view());
        // The roles swap for a dismissal: the page is now the From controller and the presenter
        // the To controller.
        auto context = std::make_shared<RecordingContext>(container, page, presenter, cancelled);
        auto fade = std::make_shared<FadeTransition>();
        // Must come before animateTransition, because a new FadeTransition has not yet been told
        // that it is to dismiss.
        fade->animationControllerForDismissedController(page);
        fade->animateTransition(context);
        RunLoop::main().advance(0.75);
        // The context is completed with the opposite of its cancelled flag: a cancelled run
        // reports false, keeps the page in the container and leaves it opaque again, while a
        // finished run reports true and removes it.
        EXPECT_EQ(context->completions, std::vector<bool>{!cancelled});
        EXPECT_EQ(page->view()->superview() == container, cancelled);
        if (cancelled) {
            EXPECT_EQ(page->view()->alpha(), 1);
        }
    }
}
