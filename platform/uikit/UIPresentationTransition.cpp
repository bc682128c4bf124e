/*
 * Runs modal presentations and dismissals from start to end. Both directions link or gather the
 * controllers, raise the transition flags, begin the appearance changes, choose an animator and
 * hand it a context carrying a finish closure. That closure settles the state when the transition
 * ends, either completing it or putting things back after a cancellation. For covering styles the
 * presenter's view leaves the hierarchy after the presentation has finished and returns before the
 * dismissal animates. The controllers' own fields hold the state between the two calls.
 */
#include "platform/uikit/UIPresentationTransition.h"

#include <algorithm>

#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIModalTransitionAnimator.h"
#include "platform/uikit/UITransitionView.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewControllerTransitionContext.h"
#include "platform/uikit/UIViewControllerTransitioningDelegate.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Only these styles take the presenter's view away and give it appearance callbacks; under a sheet
// the presenter stays visible, so it gets neither.
bool coversPresenter(UIModalPresentationStyle style) {
    return style == UIModalPresentationStyle::FullScreen || style == UIModalPresentationStyle::CurrentContext;
}
}  // namespace

UIModalPresentationStyle UIPresentationTransition::effectiveStyle(UIModalPresentationStyle style) {
    if (style == UIModalPresentationStyle::Automatic || style == UIModalPresentationStyle::Popover) {
        return UIModalPresentationStyle::PageSheet;
    }
    return style;
}

CGRect UIPresentationTransition::frameForStyle(UIModalPresentationStyle style, const UIWindow& window) {
    CGRect bounds = window.bounds();
    style = effectiveStyle(style);
    if (style != UIModalPresentationStyle::PageSheet && style != UIModalPresentationStyle::FormSheet)
        return bounds;
    // Bounds of 1024 by 768 give a centred sheet of 540 by 620 at (242, 74); a smaller window caps
    // either side at its own size.
    if (window.traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::Regular) {
        double width = std::min(540.0, bounds.width()), height = std::min(620.0, bounds.height());
        return CGRect(bounds.midX() - width / 2, bounds.midY() - height / 2, width, height);
    }
    // A sheet on a phone leaves a strip of the presenter showing under the status bar.
    double top = window.safeAreaInsets().top + 10;
    // With a top inset of 20, bounds of 320 by 480 give a sheet at y 30 that is 450 high, so its
    // bottom still meets the window's.
    return CGRect(bounds.minX(), bounds.minY() + top, bounds.width(), bounds.height() - top);
}

void UIPresentationTransition::cover(UIViewController& presenter) {
    // A presenter that was itself presented is taken out with its whole container; any other gives
    // up just its own view.
    std::shared_ptr<UIView> view = presenter.presentationContainer_.lock();
    if (!view) view = presenter.view_;
    auto superview = view ? view->superview() : nullptr;
    // Nothing is recorded for a view outside a hierarchy, so coveredView_ stays null and a later
    // dismissal treats the presenter as not covered.
    if (!superview) return;
    const auto& siblings = superview->subviews();
    presenter.coveredViewIndex_ =
        std::size_t(std::find(siblings.begin(), siblings.end(), view) - siblings.begin());
    // This strong reference keeps the view alive while it has no superview. Position and superview
    // must be noted before the removal, which loses both.
    presenter.coveredView_ = view;
    presenter.coveredViewSuperview_ = superview;
    view->removeFromSuperview();
}

void UIPresentationTransition::uncover(UIViewController& presenter) {
    // Emptying coveredView_ marks the presenter as no longer covered, even if the old superview
    // has gone and the view cannot be put back.
    auto view = std::move(presenter.coveredView_);
    presenter.coveredView_ = nullptr;
    auto superview = presenter.coveredViewSuperview_.lock();
    if (view && superview) superview->insertSubviewAtIndex(view, presenter.coveredViewIndex_);
}

// The page under a presented controller keeps no keyboard: its input loses the focus while the
// controller is shown, as the platform's presentations take the keyboard for what they present.
void UIPresentationTransition::takeFocus(UIWindow& window, UIViewController& presented) {
    auto focused = window.firstResponder();
    // Remembered only if the responder agreed to resign; otherwise there is no focus to give back
    // later.
    if (focused && focused->resignFirstResponder()) presented.focusBeforePresentation_ = focused;
}

// Once the controller has gone, the input gets the focus back, unless it left the window or
// something else took the focus meanwhile.
void UIPresentationTransition::giveFocusBack(UIViewController& presented) {
    auto focused = presented.focusBeforePresentation_.lock();
    presented.focusBeforePresentation_.reset();
    auto view = std::dynamic_pointer_cast<UIView>(focused);
    auto window = view ? view->window() : nullptr;
    if (window && !window->firstResponder()) view->becomeFirstResponder();
}

void UIPresentationTransition::present(const std::shared_ptr<UIViewController>& presenter,
                                       const std::shared_ptr<UIViewController>& presented, bool animated,
                                       Completion completion) {
    // The presenter's view must be in a window, which supplies the container's bounds and its
    // parent.
    auto window = presenter->view()->window();
    presented->presenting_ = presenter;
    presenter->presented_ = presented;
    presented->beingPresented_ = true;
    presenter->transitioning_ = true;
    // Matched by endTransition in finish, whether the transition completes or is cancelled.
    UIApplication::sharedApplication().beginTransition(true);
    // Once the presentation has begun, so that what the input's end of editing sets off finds
    // one in flight.
    takeFocus(*window, *presented);

    auto view = presented->view();
    UIModalPresentationStyle style = presented->modalPresentationStyle();
    bool covers = coversPresenter(style);
    // Each begin here is paired with an end in finish; a cancellation first begins the opposite
    // change, then ends that.
    if (covers) presenter->beginAppearanceTransition(false, animated);
    presented->beginAppearanceTransition(true, animated);

    auto container = std::make_shared<UITransitionView>(window->bounds());
    container->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    window->addSubview(container);
    // Kept so that dismissal can remove it, and so that cover can take it out if this controller
    // presents another in turn.
    presented->presentationContainer_ = container;

    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    // A custom animator is asked for only when animating; without one, the built-in animator takes
    // over, with true for presenting.
    if (auto delegate = presented->transitioningDelegate(); delegate && animated) {
        animator = delegate->animationControllerForPresentedController(presented, presenter, presenter);
    }
    if (!animator) animator = std::make_shared<UIModalTransitionAnimator>(true);

    UIViewControllerTransitionContext::Frames frames;
    // The presenter keeps its place: its start and end frames are the same.
    frames.fromInitial = frames.fromFinal = presenter->view()->frame();
    frames.toFinal = presented->frameOfPresentedViewInWindow(*window);
    std::weak_ptr<UIView> weakContainer = container;
    // The closure owns the animator, whose local pointer goes when present returns though the
    // animation may end later. The container is held weakly and must be locked before use.
    auto finish = [presenter, presented, animator, covers, weakContainer,
                   completion = std::move(completion)](bool didComplete) {
        presented->beingPresented_ = false;
        presenter->transitioning_ = false;
        UIApplication::sharedApplication().endTransition(true);
        if (didComplete) {
            auto container = weakContainer.lock();
            // Covers an animator that never put the presented view into the hierarchy.
            if (container && !presented->view()->superview()) container->addSubview(presented->view());
            presented->endAppearanceTransition();
            // The presenter's view is removed only now, because it can still be seen while the
            // animation runs.
            if (covers) {
                presenter->endAppearanceTransition();
                cover(*presenter);
            }
            animator->animationEnded(true);
            // Queued instead of called, so the completion runs after finish has returned. A
            // cancelled presentation does not run it.
            if (completion) DispatchQueue::main().async(completion);
            return;
        }
        // Cancelled: the presented controller is told it disappears again, without animation, and
        // the presenter that it reappears, so both end in the state they started from.
        presented->beginAppearanceTransition(false, false);
        if (auto container = weakContainer.lock()) container->removeFromSuperview();
        presented->endAppearanceTransition();
        if (covers) {
            presenter->beginAppearanceTransition(true, false);
            presenter->endAppearanceTransition();
        }
        // Undoing both links leaves the presenter free of a presented controller, as before the
        // call.
        presenter->presented_ = nullptr;
        presented->presenting_.reset();
        giveFocusBack(*presented);
        animator->animationEnded(false);
    };
    auto context = std::make_shared<UIViewControllerTransitionContext>(container, presenter, presented,
                                                                       animated, frames, std::move(finish));
    animator->animateTransition(context);
}

void UIPresentationTransition::dismiss(const std::shared_ptr<UIViewController>& presenter,
                                       const std::shared_ptr<UIViewController>& presented, bool animated,
                                       Completion completion) {
    // Everything presented above the dismissed controller goes with it.
    std::vector<std::shared_ptr<UIViewController>> chain;
    // If A presents B and B presents C, dismissing B from A gathers {B, C}; walking it backwards
    // below handles the topmost first.
    for (auto controller = presented; controller; controller = controller->presented_)
        chain.push_back(controller);

    // Each controller the dismissal takes away is being dismissed until its view has disappeared.
    for (const auto& controller : chain) controller->beingDismissed_ = true;
    presenter->transitioning_ = true;
    UIApplication::sharedApplication().beginTransition(true);
    // Read before uncover clears the field; finish needs the answer later.
    bool covered = presenter->coveredView_ != nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->beginAppearanceTransition(false, animated);
    if (covered) {
        // The presenter's view goes back before the animation, so that it is there to be revealed
        // behind the leaving one.
        presenter->beginAppearanceTransition(true, animated);
        uncover(*presenter);
    }

    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    // Only the lowest dismissed controller chooses the animation; those above it have no animator
    // of their own.
    if (auto delegate = presented->transitioningDelegate(); delegate && animated) {
        animator = delegate->animationControllerForDismissedController(presented);
    }
    if (!animator) animator = std::make_shared<UIModalTransitionAnimator>(false);

    UIViewControllerTransitionContext::Frames frames;
    frames.fromInitial = presented->view()->frame();
    frames.toInitial = frames.toFinal = presenter->view()->frame();
    // The copied chain keeps its controllers alive until their callbacks have run, even after the
    // links between them are cut.
    auto finish = [presenter, presented, chain, animator, covered,
                   completion = std::move(completion)](bool didComplete) {
        presenter->transitioning_ = false;
        UIApplication::sharedApplication().endTransition(true);
        // Cancelled: the flags are dropped, the presenter is covered again with its position
        // recorded afresh, and each controller of the chain is told it reappears. The links stay,
        // so the presentation continues; the completion is not run.
        if (!didComplete) {
            for (const auto& controller : chain) controller->beingDismissed_ = false;
            if (covered) {
                presenter->beginAppearanceTransition(false, false);
                presenter->endAppearanceTransition();
                cover(*presenter);
            }
            for (const auto& controller : chain) {
                controller->beginAppearanceTransition(true, false);
                controller->endAppearanceTransition();
            }
            animator->animationEnded(false);
            return;
        }
        // Views covered within the chain are released, not restored, since their controllers are
        // leaving too.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (auto container = (*it)->presentationContainer_.lock()) container->removeFromSuperview();
            (*it)->presentationContainer_.reset();
            (*it)->coveredView_ = nullptr;
        }
        if (covered) presenter->endAppearanceTransition();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->endAppearanceTransition();
        presenter->presented_ = nullptr;
        // Flags and links are cleared after the appearance callbacks, so during those a controller
        // still counts as being dismissed and still knows its presenter.
        for (const auto& controller : chain) {
            controller->beingDismissed_ = false;
            controller->presenting_.reset();
            controller->presented_ = nullptr;
        }
        // Only the focus taken when the lowest controller was presented returns; what those above
        // it took is not restored.
        giveFocusBack(*presented);
        animator->animationEnded(true);
        if (completion) DispatchQueue::main().async(completion);
    };
    // The roles are swapped compared with presenting: the presented controller is the one left,
    // the presenter the one arrived at.
    auto context = std::make_shared<UIViewControllerTransitionContext>(
        presented->presentationContainer_.lock(), presented, presenter, animated, frames, std::move(finish));
    animator->animateTransition(context);
}
