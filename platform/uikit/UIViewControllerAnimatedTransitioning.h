/*
 * An interface for custom animators: an implementer must supply a duration and the animation, each
 * handed the shared context, while animationEnded can be left alone because its default does
 * nothing.
 */
#pragma once

#include <memory>

class UIViewControllerContextTransitioning;

// Animates one presentation or dismissal; see UIViewControllerContextTransitioning.
class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;

    virtual double transitionDuration(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual void animationEnded(bool transitionCompleted) {}
};
