#pragma once

#include <memory>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/UIViewControllerAnimatedTransitioning.h"
#include "platform/uikit/UIViewControllerTransitioningDelegate.h"

// Presents a page by fading it in over the current screen and dismisses it by fading it out.
// It is the page's transitioning delegate (held weakly by the page, so its maker keeps it)
// and the animator of both transitions. Main thread only; make with std::make_shared.
class FadeTransition : public NSObject,
                       public UIViewControllerTransitioningDelegate,
                       public UIViewControllerAnimatedTransitioning,
                       public std::enable_shared_from_this<FadeTransition> {
public:
    double duration() const { return duration_; }
    bool isPresenting() const { return isPresenting_; }
    std::shared_ptr<UIViewControllerContextTransitioning> transitionContext() const {
        return transitionContext_;
    }

    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresentedController(
        const std::shared_ptr<UIViewController>& presented,
        const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissedController(
        const std::shared_ptr<UIViewController>& dismissed) override;

    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    // Presenting: the container moves up by its own y and grows by it, and the page's view,
    // taller by twice that y, fades in from alpha 0. Dismissing: the page's view fades out and
    // leaves the container, unless the transition was cancelled.
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

private:
    double duration_ = 0.75;
    bool isPresenting_ = true;
    std::shared_ptr<UIViewControllerContextTransitioning> transitionContext_;
};
