/*
 * Lets presentation and dismissal be customised separately: both methods return nullptr by
 * default, so an implementer overrides just the one it needs. UIViewController keeps its delegate
 * in a weak_ptr, so something else must own the delegate for it to be found.
 */
#pragma once

#include <memory>

class UIViewController;
class UIViewControllerAnimatedTransitioning;

// Supplies the animators of a controller's animated presentation and dismissal; nullptr
// keeps the platform's own.
class UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;

    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresentedController(
        const std::shared_ptr<UIViewController>& presented,
        const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>& source) {
        return nullptr;
    }
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissedController(
        const std::shared_ptr<UIViewController>& dismissed) {
        return nullptr;
    }
};
