/*
 * Places the presented view in the container, then reports completion through the context. A
 * dismissal moves no view here and only waits out the duration.
 */
#include "platform/uikit/UIModalTransitionAnimator.h"

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIViewControllerContextTransitioning.h"

double UIModalTransitionAnimator::transitionDuration(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    return context->isAnimated() ? UIViewControllerTransitionDuration : 0;
}

void UIModalTransitionAnimator::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    if (presenting_) {
        auto controller = context->viewControllerForKey(UITransitionContextKey::To);
        auto view = controller->view();
        view->setFrame(context->finalFrameForViewController(controller));
        if (auto container = context->containerView()) container->addSubview(view);
    }
    double duration = transitionDuration(context);
    // Completion runs inside this call when there is no duration, so the caller must be ready for
    // it before animateTransition returns.
    if (duration <= 0) return context->completeTransition(true);
    // The callback shares ownership of the context, which keeps it alive until the timer fires.
    RunLoop::main().after(duration, [context] { context->completeTransition(true); });
}
