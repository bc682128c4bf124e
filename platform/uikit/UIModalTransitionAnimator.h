#pragma once

#include "platform/uikit/UIViewControllerAnimatedTransitioning.h"

// The platform's own presentation and dismissal animation: the presented view takes its final
// frame at once and the transition completes after the duration on the run loop's clock, or at
// once when it is not animated.
class UIModalTransitionAnimator : public UIViewControllerAnimatedTransitioning {
public:
    explicit UIModalTransitionAnimator(bool presenting) : presenting_(presenting) {}

    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

private:
    bool presenting_;
};
