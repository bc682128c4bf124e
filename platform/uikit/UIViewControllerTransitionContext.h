#pragma once

#include <functional>
#include <memory>

#include "platform/uikit/UIViewControllerContextTransitioning.h"

// The context the platform hands to presentation and dismissal animators.
class UIViewControllerTransitionContext : public UIViewControllerContextTransitioning {
public:
    using Finish = std::function<void(bool didComplete)>;

    struct Frames {
        CGRect fromInitial, fromFinal, toInitial, toFinal;
    };

    UIViewControllerTransitionContext(const std::shared_ptr<UIView>& container,
                                      const std::shared_ptr<UIViewController>& from,
                                      const std::shared_ptr<UIViewController>& to, bool animated,
                                      Frames frames, Finish finish);

    std::shared_ptr<UIView> containerView() const override { return container_.lock(); }
    bool isAnimated() const override { return animated_; }
    std::shared_ptr<UIViewController> viewControllerForKey(UITransitionContextKey key) const override;
    std::shared_ptr<UIView> viewForKey(UITransitionContextKey key) const override;
    CGRect initialFrameForViewController(const std::shared_ptr<UIViewController>& controller) const override;
    CGRect finalFrameForViewController(const std::shared_ptr<UIViewController>& controller) const override;
    bool transitionWasCancelled() const override { return false; }
    // Only the first call counts; it ends the transition (the caller's completion block still
    // waits for a later turn of the main loop).
    void completeTransition(bool didComplete) override;

private:
    std::weak_ptr<UIView> container_;
    std::shared_ptr<UIViewController> from_;
    std::shared_ptr<UIViewController> to_;
    bool animated_;
    Frames frames_;
    Finish finish_;
};
