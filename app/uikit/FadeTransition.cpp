/*
 * Fades a page's view in on presentation and out on dismissal, with one object serving as both
 * delegate and animator. The two delegate callbacks record the direction in isPresenting_ and
 * return this same object. animateTransition then reads that flag to pick the view and its target
 * alpha, so a callback has to run before the animation it describes.
 */
#include "app/uikit/FadeTransition.h"

#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIViewControllerContextTransitioning.h"

std::shared_ptr<UIViewControllerAnimatedTransitioning>
FadeTransition::animationControllerForPresentedController(const std::shared_ptr<UIViewController>&,
                                                          const std::shared_ptr<UIViewController>&,
                                                          const std::shared_ptr<UIViewController>&) {
    isPresenting_ = true;
    // shared_from_this needs the object to be owned by a shared_ptr already, or it throws.
    return shared_from_this();
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
FadeTransition::animationControllerForDismissedController(const std::shared_ptr<UIViewController>&) {
    isPresenting_ = false;
    return shared_from_this();
}

double FadeTransition::transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) {
    return duration_;
}

void FadeTransition::animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    transitionContext_ = context;
    auto container = context->containerView();
    auto destination = context->viewControllerForKey(UITransitionContextKey::To);
    auto source = context->viewControllerForKey(UITransitionContextKey::From);
    bool presenting = isPresenting_;

    std::shared_ptr<UIView> fading;
    if (presenting) {
        fading = destination->view();
        if (container) {
            CGRect frame = container->frame();
            // The old numbers are read before the container changes: at y 20 and 600 high, it ends
            // at y -20 and 620 high, and the page's view becomes 640 high.
            double y = frame.minY(), width = frame.width(), height = frame.height();
            container->setFrame(CGRect(0, -y, width, height + y));
            fading->setFrame(CGRect(0, 0, width, height + 2 * y));
            container->addSubview(fading);
        }
        fading->setAlpha(0);
    } else {
        fading = source->view();
        fading->setAlpha(1);
    }
    double target = presenting ? 1 : 0;
    UIView::animate(
        duration_, [fading, target] { fading->setAlpha(target); },
        [context, source, presenting](bool) {
            // Whether the transition was cancelled is asked once the animation ends.
            // completeTransition comes last, when the view is already restored or removed.
            bool cancelled = context->transitionWasCancelled();
            if (!presenting) {
                // A cancelled dismissal leaves the page on screen, so it keeps its view, shown.
                if (cancelled) {
                    source->view()->setAlpha(1);
                } else {
                    source->view()->removeFromSuperview();
                }
            }
            context->completeTransition(!cancelled);
        });
}
