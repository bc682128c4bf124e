/*
 * Answers an animator's queries from the controllers and four frames fixed at construction, and
 * ends the transition through a finish block that runs at most once. The controllers are held
 * strongly, the container only weakly.
 */
#include "platform/uikit/UIViewControllerTransitionContext.h"

#include "platform/uikit/UIViewController.h"

UIViewControllerTransitionContext::UIViewControllerTransitionContext(
    const std::shared_ptr<UIView>& container, const std::shared_ptr<UIViewController>& from,
    const std::shared_ptr<UIViewController>& to, bool animated, Frames frames, Finish finish)
    : container_(container),
      from_(from),
      to_(to),
      animated_(animated),
      frames_(frames),
      finish_(std::move(finish)) {}

std::shared_ptr<UIViewController> UIViewControllerTransitionContext::viewControllerForKey(
    UITransitionContextKey key) const {
    return key == UITransitionContextKey::From ? from_ : to_;
}

std::shared_ptr<UIView> UIViewControllerTransitionContext::viewForKey(UITransitionContextKey key) const {
    auto controller = viewControllerForKey(key);
    // view() loads on first use, so this query can trigger loadView and viewDidLoad.
    return controller ? controller->view() : nullptr;
}

CGRect UIViewControllerTransitionContext::initialFrameForViewController(
    const std::shared_ptr<UIViewController>& controller) const {
    // Matched by pointer, from_ first; a controller that is neither gets a default CGRect.
    if (controller == from_) return frames_.fromInitial;
    if (controller == to_) return frames_.toInitial;
    return CGRect();
}

CGRect UIViewControllerTransitionContext::finalFrameForViewController(
    const std::shared_ptr<UIViewController>& controller) const {
    if (controller == from_) return frames_.fromFinal;
    if (controller == to_) return frames_.toFinal;
    return CGRect();
}

void UIViewControllerTransitionContext::completeTransition(bool didComplete) {
    if (!finish_) return;
    // Moving the block out also breaks any cycle through an animator that holds this context.
    auto finish = std::move(finish_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly, and before
    // the call, so that a nested completeTransition stops at the check above.
    finish_ = nullptr;
    finish(didComplete);
}
