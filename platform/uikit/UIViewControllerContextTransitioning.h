#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class UIView;
class UIViewController;

enum class UITransitionContextKey { From, To };

// What an animator of a presentation or dismissal is given: the container the views animate
// in, the two controllers and their frames. The animator must call completeTransition once
// its animation is over, which ends the transition; the completion block of the presentation
// or dismissal then runs on a later turn of the main loop.
class UIViewControllerContextTransitioning {
public:
    virtual ~UIViewControllerContextTransitioning() = default;

    virtual std::shared_ptr<UIView> containerView() const = 0;
    virtual bool isAnimated() const = 0;
    virtual std::shared_ptr<UIViewController> viewControllerForKey(UITransitionContextKey key) const = 0;
    virtual std::shared_ptr<UIView> viewForKey(UITransitionContextKey key) const = 0;
    virtual CGRect initialFrameForViewController(
        const std::shared_ptr<UIViewController>& controller) const = 0;
    virtual CGRect finalFrameForViewController(const std::shared_ptr<UIViewController>& controller) const = 0;
    // Transitions here are never interactive, so never cancelled by the user.
    virtual bool transitionWasCancelled() const = 0;
    virtual void completeTransition(bool didComplete) = 0;
};
