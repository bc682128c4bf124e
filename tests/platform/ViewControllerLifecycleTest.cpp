/*
 * Checks the order and timing of view controller life-cycle calls as controllers are shown,
 * pushed, presented, nested and removed, and also covers custom animators, bar buttons, nibs and
 * storyboards. Controllers made by the fixture write to one shared journal, and take() empties it,
 * so a comparison covers just the steps since the previous take. Time moves when a test advances
 * the main run loop, which lets a test stop just short of a transition's end and then step onto
 * it. Transitions without animation take effect within the call, but their completions need
 * another turn of the loop.
 */
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIModalTransitionAnimator.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewControllerAnimatedTransitioning.h"
#include "platform/uikit/UIViewControllerContextTransitioning.h"
#include "platform/uikit/UIViewControllerTransitioningDelegate.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
using Journal = std::vector<std::string>;

// GoogleTest builds a new fixture object for every test, so a journal starts empty and no entries
// carry over between tests.
class ViewControllerLifecycleTest : public ViewLayerTest {
protected:
    // Controllers made here share one journal, so the order of calls between two controllers can
    // be compared, not just the order within one.
    std::shared_ptr<JournalingViewController> make(const std::string& name) {
        return std::make_shared<JournalingViewController>(name, journal);
    }
    // What was written since the last call.
    Journal take() {
        // The entries are copied out and the same vector is cleared. Putting a new vector in its
        // place would leave the existing controllers writing to the old one.
        Journal taken = *journal;
        journal->clear();
        return taken;
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ViewControllerLifecycleTest, ShowingTheWindowLoadsAndShowsItsRoot) {
    auto root = make("R");
    auto window = std::make_shared<UIWindow>();
    // Setting the root already loads its view, but the appearance calls wait until the window is
    // made visible.
    window->setRootViewController(root);
    EXPECT_EQ(take(), (Journal{"R.viewDidLoad"}));
    window->makeKeyAndVisible();
    EXPECT_EQ(take(), (Journal{"R.viewWillAppear", "R.viewDidAppear"}));
    EXPECT_EQ(root->view()->frame(), CGRect(0, 0, 390, 844));
    EXPECT_TRUE(root->isAppeared());
}

TEST_F(ViewControllerLifecycleTest, PushCallsTheLifeCycleInOrderAndCompletesAfterItsDuration) {
    auto a = make("A");
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(a);
    auto window = showWindow(navigation);
    // Drops the entries written while the window was shown, so the next comparison starts at the
    // push.
    take();

    auto b = make("B");
    navigation->pushViewController(b, true);
    // The "will" calls and the loading of the new view happen inside the push itself. The "did"
    // calls wait for the animation to end.
    EXPECT_EQ(take(),
              (Journal{"B.willMoveToParent", "B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear"}));
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_EQ(b->navigationController(), navigation);

    // The two steps bracket the duration: at 0.34 s nothing has been written, and at 0.34 + 0.01 =
    // 0.35 s the transition completes.
    RunLoop::main().advance(0.34);
    EXPECT_TRUE(take().empty());
    RunLoop::main().advance(0.01);
    EXPECT_EQ(take(), (Journal{"A.viewDidDisappear", "B.viewDidAppear", "B.didMoveToParent"}));
    // viewIfLoaded reads the view without loading one. The covered page keeps its view, but that
    // view has left the hierarchy.
    EXPECT_EQ(a->viewIfLoaded()->superview(), nullptr);

    // The popped controller is returned at once, while its "did" calls and the end of its parent
    // link are checked after the animation.
    EXPECT_EQ(navigation->popViewControllerAnimated(true), b);
    EXPECT_EQ(take(), (Journal{"B.willMoveToParent(nil)", "B.viewWillDisappear", "A.viewWillAppear"}));
    RunLoop::main().advance(0.35);
    EXPECT_EQ(take(), (Journal{"B.viewDidDisappear", "A.viewDidAppear", "B.didMoveToParent(nil)"}));
    EXPECT_EQ(b->parentViewController(), nullptr);
}

TEST_F(ViewControllerLifecycleTest, PresentAndDismissCallTheLifeCycleInOrderAndCompleteAfterTheirDurations) {
    auto root = make("R");
    auto window = showWindow(root);
    take();

    auto modal = make("M");
    modal->setModalPresentationStyle(UIModalPresentationStyle::FullScreen);
    // The completion writes to the same journal as the controllers, so the test also pins its
    // place after the "did" calls.
    root->presentViewController(modal, true, [this] { journal->push_back("presented"); });
    EXPECT_EQ(take(), (Journal{"M.viewDidLoad", "R.viewWillDisappear", "M.viewWillAppear"}));
    EXPECT_TRUE(modal->isBeingPresented());
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), root);

    RunLoop::main().advance(0.34);
    EXPECT_TRUE(take().empty());
    RunLoop::main().advance(0.01);
    // The incoming controller comes first here, unlike in a push, where the outgoing page's
    // viewDidDisappear precedes the new page's viewDidAppear.
    EXPECT_EQ(take(), (Journal{"M.viewDidAppear", "R.viewDidDisappear", "presented"}));
    EXPECT_FALSE(modal->isBeingPresented());
    // Full screen takes the presenter's view out of the window.
    EXPECT_EQ(root->view()->window(), nullptr);
    EXPECT_EQ(modal->view()->frame(), CGRect(0, 0, 390, 844));

    modal->dismissViewControllerAnimated(true, [this] { journal->push_back("dismissed"); });
    // The presenter's view is back in the window as soon as the dismissal starts, since it is
    // uncovered while the modal leaves.
    EXPECT_EQ(take(), (Journal{"M.viewWillDisappear", "R.viewWillAppear"}));
    EXPECT_TRUE(modal->isBeingDismissed());
    EXPECT_EQ(root->view()->window(), window);
    RunLoop::main().advance(0.34);
    EXPECT_TRUE(take().empty());
    RunLoop::main().advance(0.01);
    EXPECT_EQ(take(), (Journal{"R.viewDidAppear", "M.viewDidDisappear", "dismissed"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(modal->presentingViewController(), nullptr);
    EXPECT_EQ(modal->view()->window(), nullptr);
}

TEST_F(ViewControllerLifecycleTest, NonAnimatedTransitionsTakeEffectAtOnceButCompleteOnTheNextTurn) {
    auto root = make("R");
    auto window = showWindow(root);
    take();
    auto first = make("First");
    bool presented = false;
    // The style is left at its default, and the journal shows no calls for the presenter. Both
    // appearance calls of the new controller land inside this call, but the completion has to wait
    // for the loop to turn.
    root->presentViewController(first, false, [&] { presented = true; });
    EXPECT_EQ(take(), (Journal{"First.viewDidLoad", "First.viewWillAppear", "First.viewDidAppear"}));
    EXPECT_FALSE(presented);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(presented);

    // So a controller can be replaced in one turn: dismiss the old one, present the new one.
    auto second = make("Second");
    // The dismissal frees the presenter within the call, so the next line can present without
    // turning the loop in between. The empty system log shows that nothing was refused.
    root->dismissViewControllerAnimated(false, nullptr);
    root->presentViewController(second, false, nullptr);
    EXPECT_EQ(root->presentedViewController(), second);
    EXPECT_EQ(first->view()->window(), nullptr);
    EXPECT_TRUE(SystemLog::lines().empty());
}

TEST_F(ViewControllerLifecycleTest, ASheetLeavesThePresenterShownAndRecordsItsStyle) {
    auto root = make("R");
    auto window = showWindow(root);
    take();
    auto sheet = make("S");
    sheet->setModalPresentationStyle(UIModalPresentationStyle::FormSheet);
    root->presentViewController(sheet, true, nullptr);
    RunLoop::main().advance(0.35);
    // No entry for R: a sheet doesn't cover the presenter fully, so the presenter gets no
    // disappearance calls.
    EXPECT_EQ(take(), (Journal{"S.viewDidLoad", "S.viewWillAppear", "S.viewDidAppear"}));
    EXPECT_EQ(sheet->modalPresentationStyle(), UIModalPresentationStyle::FormSheet);
    EXPECT_EQ(root->view()->window(), window);
    // The sheet starts 57 points down and reaches the bottom of the screen: 57 + 787 = 844.
    EXPECT_EQ(sheet->view()->frame(), CGRect(0, 57, 390, 787));
}

TEST_F(ViewControllerLifecycleTest, PresentingIsRefusedWhileAPresentationRunsOrSomethingIsPresented) {
    auto root = make("R");
    auto window = showWindow(root);
    auto first = make("First");
    auto second = make("Second");
    root->presentViewController(first, true, nullptr);
    // The first presentation is still animating, so this one is refused with a log line. Once it
    // has finished, the same request is refused for a different reason, and the two log texts tell
    // the cases apart.
    root->presentViewController(second, true, nullptr);
    EXPECT_TRUE(systemLogged("while a presentation is in progress"));
    RunLoop::main().advance(0.35);
    root->presentViewController(second, true, nullptr);
    EXPECT_TRUE(systemLogged("which is already presenting <JournalingViewController>"));
    EXPECT_EQ(root->presentedViewController(), first);

    first->dismissViewControllerAnimated(true, nullptr);
    // A dismissal that is still running blocks a new presentation too. After its 0.35 s have
    // passed, the same request succeeds.
    root->presentViewController(second, true, nullptr);
    EXPECT_EQ(second->presentingViewController(), nullptr);
    RunLoop::main().advance(0.35);
    root->presentViewController(second, true, nullptr);
    RunLoop::main().advance(0.35);
    EXPECT_EQ(root->presentedViewController(), second);

    // This controller was never put in a window, so it can't present.
    auto detached = make("D");
    detached->presentViewController(make("X"), true, nullptr);
    EXPECT_TRUE(systemLogged("whose view is not in the window hierarchy"));
}

TEST_F(ViewControllerLifecycleTest, AChildPresentsFromTheTopOfItsParentChain) {
    auto navigation = std::make_shared<UINavigationController>();
    auto page = make("P");
    navigation->initWithRootViewController(page);
    auto window = showWindow(navigation);
    auto modal = make("M");
    // The page asks, but its navigation controller becomes the presenter. The page still reports
    // the modal as its own presented controller, so callers can ask either one.
    page->presentViewController(modal, false, nullptr);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(modal->presentingViewController(), navigation);
    EXPECT_EQ(page->presentedViewController(), modal);
    EXPECT_EQ(navigation->visibleViewController(), modal);

    // Dismissing from the presented page's side closes it too.
    page->dismissViewControllerAnimated(false, nullptr);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

// Fades over 0.75 s through the transition context, as a transitioning delegate's animator does.
class FadeAnimator : public UIViewControllerAnimatedTransitioning {
public:
    explicit FadeAnimator(bool presenting) : presenting_(presenting) {}
    // Matches the length of the animation started below. The test relies on this value: completion
    // comes at 0.75 s instead of the usual 0.35 s.
    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) override {
        return 0.75;
    }
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override {
        // The view that fades is the incoming one when presenting and the outgoing one when
        // dismissing.
        auto key = presenting_ ? UITransitionContextKey::To : UITransitionContextKey::From;
        auto view = context->viewForKey(key);
        // Just the incoming view needs a frame and a place in the container; when dismissing, the
        // view is already on screen. Its alpha is set to 0 before the animation begins, so the
        // fade has a starting point.
        if (presenting_) {
            view->setFrame(context->finalFrameForViewController(context->viewControllerForKey(key)));
            context->containerView()->addSubview(view);
            view->setAlpha(0);
        }
        // The changes block may capture locals by reference because it runs within this call, as
        // the test sees by reading the final alpha right after presenting. The completion runs
        // later, when those locals are gone, so it holds its own copy of the context. It has to
        // call completeTransition, which is what ends the transition and lets the presentation's
        // completion run.
        UIView::animate(
            0.75, [&] { view->setAlpha(presenting_ ? 1 : 0); },
            [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
    }

private:
    bool presenting_;
};

// Supplies a new animator for each transition and passes the direction as a flag, so one animator
// class serves both presenting and dismissing.
class FadeTransitioning : public UIViewControllerTransitioningDelegate {
public:
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresentedController(
        const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
        const std::shared_ptr<UIViewController>&) override {
        return std::make_shared<FadeAnimator>(true);
    }
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissedController(
        const std::shared_ptr<UIViewController>&) override {
        return std::make_shared<FadeAnimator>(false);
    }
};

TEST_F(ViewControllerLifecycleTest, ATransitioningDelegateAnimatesThroughTheContext) {
    auto root = make("R");
    auto window = showWindow(root);
    auto modal = make("M");
    // Held in a local for the whole test, so the delegate is still alive when the dismissal asks
    // for its animator.
    auto fade = std::make_shared<FadeTransitioning>();
    modal->setModalPresentationStyle(UIModalPresentationStyle::Custom);
    modal->setTransitioningDelegate(fade);
    bool presented = false, dismissed = false;
    root->presentViewController(modal, true, [&] { presented = true; });
    EXPECT_EQ(modal->view()->alpha(), 1);  // the final value at once
    EXPECT_EQ(modal->view()->window(), window);
    // 0.7 s is well past the standard 0.35 s, so a completion that is still pending shows that the
    // animator's own duration is in force. 0.7 + 0.05 reaches 0.75 s.
    RunLoop::main().advance(0.7);
    EXPECT_FALSE(presented);
    RunLoop::main().advance(0.05);
    EXPECT_TRUE(presented);
    EXPECT_EQ(root->view()->window(), window);  // custom presentations keep the presenter

    modal->dismissViewControllerAnimated(true, [&] { dismissed = true; });
    RunLoop::main().advance(0.74);
    EXPECT_FALSE(dismissed);
    RunLoop::main().advance(0.01);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(modal->view()->window(), nullptr);
}

TEST_F(ViewControllerLifecycleTest, ChildrenAddedToAShownParentAppearAndMove) {
    auto parent = make("P");
    auto window = showWindow(parent);
    take();
    auto child = make("C");
    // Adding the child sends willMoveToParent by itself, but the matching didMoveToParent is up to
    // the caller, which sends it once the view is in place. Because the parent is already shown,
    // adding the view makes the child appear at once.
    parent->addChildViewController(child);
    parent->view()->addSubview(child->view());
    child->didMoveToParentViewController(parent);
    EXPECT_EQ(take(), (Journal{"C.willMoveToParent", "C.viewDidLoad", "C.viewWillAppear", "C.viewDidAppear",
                               "C.didMoveToParent"}));

    // A parent's transition reaches its children in its own order.
    parent->beginAppearanceTransition(false, false);
    parent->endAppearanceTransition();
    EXPECT_EQ(take(), (Journal{"P.viewWillDisappear", "C.viewWillDisappear", "P.viewDidDisappear",
                               "C.viewDidDisappear"}));
}

TEST_F(ViewControllerLifecycleTest, NavigationStackOperations) {
    auto a = make("A"), b = make("B"), c = make("C");
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(a);
    auto window = showWindow(navigation);
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a, b, c}));
    take();

    // B lies in the middle of the stack and wasn't showing, so it gets parent calls but no
    // appearance calls. The removed controllers are returned from the bottom of the stack up.
    auto popped = navigation->popToRootViewControllerAnimated(true);
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<UIViewController>>{b, c}));
    EXPECT_EQ(take(), (Journal{"B.willMoveToParent(nil)", "C.willMoveToParent(nil)", "C.viewWillDisappear",
                               "A.viewWillAppear"}));
    RunLoop::main().advance(0.35);
    EXPECT_EQ(take(), (Journal{"C.viewDidDisappear", "A.viewDidAppear", "B.didMoveToParent(nil)",
                               "C.didMoveToParent(nil)"}));

    auto d = make("D");
    // Replaces the whole stack, so the old root loses its parent too and the bar is left with a
    // single item.
    navigation->setViewControllers({d}, false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(navigation->topViewController(), d);
    EXPECT_EQ(a->parentViewController(), nullptr);
    EXPECT_EQ(navigation->navigationBar()->items().size(), 1u);
    EXPECT_TRUE(d->isAppeared());
    EXPECT_FALSE(a->isAppeared());
}

TEST_F(ViewControllerLifecycleTest, BarButtonItemsSendTheirActionWhenTappedThroughTheDriver) {
    auto a = make("A"), b = make("B");
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(a);
    auto window = showWindow(navigation);
    // The title is needed later: it becomes the label of the back button once another page is
    // pushed on top.
    a->setTitle("Expenses");
    navigation->pushViewController(b, false);
    RunLoop::main().runUntilIdle();

    int saves = 0;
    auto save = std::make_shared<UIBarButtonItem>("Save", UIBarButtonItemStyle::Done);
    // The item is captured by reference. A copied shared pointer inside the item's own action
    // would keep the item alive through itself.
    save->setTarget(std::weak_ptr<void>(b), [&](const std::shared_ptr<UIBarButtonItem>& sender) {
        EXPECT_EQ(sender, save);
        ++saves;
    });
    b->navigationItem()->setRightBarButtonItem(save);
    EXPECT_TRUE(AppDriver::tap("Save"));
    EXPECT_EQ(saves, 1);
    // A disabled item can't be tapped: the driver returns false and the count stays at 1.
    save->setEnabled(false);
    EXPECT_FALSE(AppDriver::tap("Save"));
    EXPECT_EQ(saves, 1);

    // The back button shows the title of the page below and pops.
    EXPECT_TRUE(AppDriver::tap("Expenses"));
    RunLoop::main().advance(0.35);
    EXPECT_EQ(navigation->topViewController(), a);
}

// An empty subclass is enough, because the nib is found through the class name:
// LoginViewController loads the nib registered as "LoginView".
class LoginViewController : public UIViewController {};

// Records that awakeFromNib was called. Its type also tells a view built by the nib from the plain
// fallback view.
class AwakeningView : public UIView {
public:
    using UIView::UIView;
    void awakeFromNib() override { awoken = true; }
    bool awoken = false;
};

TEST_F(ViewControllerLifecycleTest, AViewLoadsFromTheNibNamedAfterTheControllerWhenOneIsRegistered) {
    // The builder returns just the top-level view, yet the nested view is expected to be woken as
    // well, so waking has to go down the tree.
    UINib::registerNib("LoginView", [](const std::shared_ptr<NSObject>& owner) {
        auto view = std::make_shared<AwakeningView>(CGRect(0, 0, 390, 844));
        view->setAccessibilityIdentifier("login");
        view->addSubview(std::make_shared<AwakeningView>());
        return UINib::Objects{view};
    });
    auto controller = std::make_shared<LoginViewController>();
    auto view = std::dynamic_pointer_cast<AwakeningView>(controller->view());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->accessibilityIdentifier(), "login");
    EXPECT_TRUE(view->awoken);
    EXPECT_TRUE(std::static_pointer_cast<AwakeningView>(view->subviews()[0])->awoken);
    // The registration outlives the controller that used it. Removing it sends the next controller
    // down the path without a nib and keeps the nib out of later tests.
    UINib::unregisterNib("LoginView");

    // Without a nib: a plain view the size of the screen.
    auto plain = std::make_shared<LoginViewController>();
    EXPECT_EQ(std::dynamic_pointer_cast<AwakeningView>(plain->view()), nullptr);
    EXPECT_EQ(plain->view()->frame(), CGRect(0, 0, 390, 844));
}

TEST_F(ViewControllerLifecycleTest, StoryboardScenesAreMadeByIdentifier) {
    // The last argument marks this scene as the initial one. The factories capture the fixture, so
    // the storyboard is unregistered before the test ends.
    UIStoryboard::registerScene(
        "Main", "Start", [this] { return make("Start"); }, true);
    UIStoryboard::registerScene("Main", "Other", [this] { return make("Other"); });
    auto storyboard = UIStoryboard::storyboardWithName("Main");
    ASSERT_TRUE(storyboard);
    auto initial = storyboard->instantiateInitialViewController();
    ASSERT_TRUE(initial);
    EXPECT_EQ(initial->storyboard(), storyboard);
    EXPECT_TRUE(storyboard->instantiateViewControllerWithIdentifier("Other"));
    // Unknown scene and storyboard names give null, not a failure.
    EXPECT_FALSE(storyboard->instantiateViewControllerWithIdentifier("Missing"));
    EXPECT_FALSE(UIStoryboard::storyboardWithName("Missing"));
    UIStoryboard::unregisterStoryboard("Main");
}
}  // namespace
