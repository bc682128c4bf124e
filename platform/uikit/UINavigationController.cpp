/*
 * Keeps a stack of child controllers in step with a navigation bar and a content view. Pushes,
 * pops, the initial root and whole replacements each work out a new stack and hand it to
 * changeStack. That updates the children and bar items at once, then swaps views by one of three
 * routes: nothing to swap, an immediate swap off screen, or a timed transition on screen. The
 * closing steps of a timed transition check the stack again, because it may have changed in the
 * meantime.
 */
#include "platform/uikit/UINavigationController.h"

#include <algorithm>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILayoutContainerView.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationControllerDelegate.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITransitionView.h"
#include "platform/uikit/UIWindow.h"

namespace {
bool contains(const std::vector<std::shared_ptr<UIViewController>>& list,
              const std::shared_ptr<UIViewController>& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}
}  // namespace

UINavigationController::UINavigationController() : interactivePop_(std::make_shared<UIGestureRecognizer>()) {}

UINavigationController::~UINavigationController() = default;

void UINavigationController::initWithRootViewController(const std::shared_ptr<UIViewController>& root) {
    if (root) changeStack({root}, false, true);
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    const auto& stack = childViewControllers();
    return stack.empty() ? nullptr : stack.back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

std::shared_ptr<UINavigationBar> UINavigationController::navigationBar() {
    // Created on first use, because changeStack sets the bar's items even before the view is
    // loaded.
    if (!navigationBar_) navigationBar_ = std::make_shared<UINavigationBar>();
    return navigationBar_;
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool) {
    navigationBarHidden_ = hidden;
    if (isViewLoaded()) layoutNavigationSubviews();
}

void UINavigationController::loadView() {
    auto view = std::make_shared<UILayoutContainerView>(UIScreen::mainScreen().bounds());
    // The view belongs to this controller, so a strong reference in its layout callback would form
    // a cycle and neither would be freed.
    std::weak_ptr<UINavigationController> weak = sharedFromThis<UINavigationController>();
    view->setLayout([weak] {
        if (auto self = weak.lock()) self->layoutNavigationSubviews();
    });
    contentView_ = std::make_shared<UITransitionView>(view->bounds());
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    view->addSubview(contentView_);
    view->addSubview(navigationBar());
    setView(view);
    // A stack set before the view was loaded has installed no views, as changeStack stops early in
    // that case. Its top view goes in here.
    if (auto top = topViewController()) {
        auto topView = top->view();
        topView->setFrame(contentView_->bounds());
        topView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        contentView_->addSubview(topView);
    }
    layoutNavigationSubviews();
}

void UINavigationController::layoutNavigationSubviews() {
    auto view = viewIfLoaded();
    // Past this check navigationBar_ is set too, because loadView creates it before handing over
    // the view.
    if (!view || !contentView_) return;
    CGRect bounds = view->bounds();
    contentView_->setFrame(bounds);
    navigationBar_->setFrame(CGRect(0, view->safeAreaInsets().top, bounds.width(), UINavigationBarHeight));
    navigationBar_->setHidden(navigationBarHidden_);
    // The content fills the whole bounds and runs under the bar, so the bar's height is passed
    // down as an extra inset. With a top safe area of 20 the bar covers 20 to 64. A hidden bar
    // adds nothing.
    contentView_->setAdditionalSafeAreaInsets({navigationBarHidden_ ? 0 : UINavigationBarHeight, 0, 0, 0});
}

void UINavigationController::syncBarItems() {
    std::vector<std::shared_ptr<UINavigationItem>> items;
    // Stack order matters: the bar takes the last item as its top item and the one before it as
    // its back item.
    for (const auto& controller : childViewControllers()) items.push_back(controller->navigationItem());
    navigationBar()->setItems(std::move(items));
}

bool UINavigationController::isOnScreen() const {
    auto view = viewIfLoaded();
    auto window = view ? view->window() : nullptr;
    return window && !window->isHidden();
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::childViewControllersForAppearance()
    const {
    auto top = topViewController();
    auto view = viewIfLoaded();
    // The top controller counts only once its view is loaded and inside this controller's view.
    // Otherwise there is no child to answer for.
    if (!top || !view || !top->viewIfLoaded() || !top->viewIfLoaded()->isDescendantOfView(view.get()))
        return {};
    return {top};
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller,
                                                bool animated) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!controller || controller.get() == this) return;
    if (contains(childViewControllers(), controller)) {
        SystemLog::write("Pushing the same view controller instance (<" + NSStringFromClassOf(*controller) +
                         ">) more than once is not supported");
        return;
    }
    auto stack = childViewControllers();
    stack.push_back(controller);
    changeStack(std::move(stack), animated, true);
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto stack = childViewControllers();
    // The root is never popped: with fewer than two controllers the stack stays as it is and the
    // answer is null.
    if (stack.size() < 2) return nullptr;
    auto popped = stack.back();
    stack.pop_back();
    changeStack(std::move(stack), animated, false);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewControllerAnimated(
    bool animated) {
    const auto& stack = childViewControllers();
    if (stack.empty()) return {};
    return popToViewController(stack.front(), animated);
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToViewController(
    const std::shared_ptr<UIViewController>& controller, bool animated) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto stack = childViewControllers();
    auto it = std::find(stack.begin(), stack.end(), controller);
    // A controller that is not in the stack, or is already on top, leaves nothing to pop.
    // Otherwise, popping [A, B, C, D] to B returns [C, D] in stack order.
    if (it == stack.end() || it + 1 == stack.end()) return {};
    std::vector<std::shared_ptr<UIViewController>> popped(it + 1, stack.end());
    stack.erase(it + 1, stack.end());
    changeStack(std::move(stack), animated, false);
    return popped;
}

void UINavigationController::collapseSecondaryViewControllerForSplitViewController(
    const std::shared_ptr<UIViewController>& secondary, UISplitViewController&) {
    if (secondary) pushViewController(secondary, false);
}

std::shared_ptr<UIViewController>
UINavigationController::separateSecondaryViewControllerForSplitViewController(UISplitViewController&) {
    auto top = std::dynamic_pointer_cast<UINavigationController>(topViewController());
    // The size is checked here because popping a lone root does nothing, and the controller would
    // then be answered while still in this stack.
    if (!top || childViewControllers().size() < 2) return nullptr;
    popViewControllerAnimated(false);
    return top;
}

void UINavigationController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                                bool animated) {
    UIKIT_ASSERT_MAIN_THREAD();
    // A last controller that is new to the stack comes in above the old view, like a push; one
    // already in the stack goes in beneath it, like a pop. From [A, B], setting [A, C] puts C on
    // top, while setting [A] puts A under B.
    bool incomingOnTop = !controllers.empty() && !contains(childViewControllers(), controllers.back());
    changeStack(std::move(controllers), animated, incomingOnTop);
}

void UINavigationController::changeStack(std::vector<std::shared_ptr<UIViewController>> stack, bool animated,
                                         bool incomingOnTop) {
    auto self = sharedFromThis<UINavigationController>();
    auto from = topViewController();
    auto to = stack.empty() ? nullptr : stack.back();
    std::vector<std::shared_ptr<UIViewController>> removed, added;
    // Both lists compare against the old children, so they must be built before children_ is
    // replaced. Going from [A, B, C] to [A, D] removes B and C and adds D.
    for (const auto& controller : childViewControllers()) {
        if (!contains(stack, controller)) removed.push_back(controller);
    }
    for (const auto& controller : stack) {
        if (!contains(childViewControllers(), controller)) added.push_back(controller);
    }
    for (const auto& controller : removed) {
        controller->movingFromParent_ = true;
        controller->willMoveToParentViewController(nullptr);
    }
    for (const auto& controller : added) {
        // A controller that has another parent leaves it first, before parent_ is overwritten.
        if (controller->parentViewController()) controller->removeFromParentViewController();
        controller->movingToParent_ = true;
        controller->parent_ = self;
        controller->willMoveToParentViewController(self);
    }
    // The stack is the new one at once; the removed controllers keep their parent until the
    // transition ends, so they still find their navigation controller while they disappear.
    children_ = std::move(stack);
    syncBarItems();

    // In a timed transition this runs later, when another change may have happened. A removed
    // controller that is back in the stack, or has a new parent, is therefore left alone, and an
    // added one is told of its move only if this is still its parent.
    auto finishMoves = [self, removed, added] {
        for (const auto& controller : removed) {
            if (controller->parentViewController() == self &&
                !contains(self->childViewControllers(), controller)) {
                controller->parent_.reset();
                controller->didMoveToParentViewController(nullptr);
            }
        }
        for (const auto& controller : added) {
            if (controller->parentViewController() == self) controller->didMoveToParentViewController(self);
        }
    };
    // Needs contentView_, so it is called only once the view is loaded. Capturing this is enough,
    // since it is not used after changeStack returns.
    auto installTop = [this](const std::shared_ptr<UIViewController>& controller, bool onTop) {
        auto view = controller->view();
        view->setFrame(contentView_->bounds());
        view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        if (onTop) {
            contentView_->addSubview(view);
        } else {
            contentView_->insertSubviewAtIndex(view, 0);
        }
    };

    // With the same top controller, as when only lower ones change, no view has to move. With no
    // view loaded, loadView installs the top later. The parent moves still finish here.
    if (from == to || !isViewLoaded()) {
        finishMoves();
        return;
    }
    if (!isOnScreen()) {
        // The superview check leaves the old view alone if it has already been placed somewhere
        // else.
        if (from && from->viewIfLoaded() && from->viewIfLoaded()->superview() == contentView_) {
            from->viewIfLoaded()->removeFromSuperview();
        }
        if (to) installTop(to, true);
        finishMoves();
        return;
    }

    if (auto delegate = delegate_.lock(); delegate && to) {
        delegate->navigationControllerWillShowViewController(*this, to, animated);
    }
    // Loading comes before the appearance calls, so the incoming view is loaded before its
    // controller is told that it will appear.
    if (to) to->loadViewIfNeeded();
    if (from) from->beginAppearanceTransition(false, animated);
    if (to) {
        to->beginAppearanceTransition(true, animated);
        // Installed after the appearance transition has begun, so the incoming controller hears
        // that it will appear before its view is placed in the content view.
        installTop(to, incomingOnTop);
    }
    double duration = animated ? UIViewControllerTransitionDuration : 0;
    // Paired with endTransition in the callback below, which runs for a duration of 0 as well.
    UIApplication::sharedApplication().beginTransition(false);
    // Holding self, from and to keeps all three alive until the transition ends, even if the
    // popped controller has no other owner.
    RunLoop::main().after(duration, [self, from, to, animated, finishMoves] {
        UIApplication::sharedApplication().endTransition(false);
        // If a later change made the outgoing controller the top again, its view must stay.
        if (from && from != self->topViewController()) {
            auto view = from->viewIfLoaded();
            if (view && view->superview() == self->contentView_) view->removeFromSuperview();
        }
        if (from && from->parentViewController() != self && !contains(self->childViewControllers(), from)) {
            // Taken over by another container while it left (a split view's column): it
            // stays on screen there.
            auto view = from->viewIfLoaded();
            auto window = view ? view->window() : nullptr;
            // Starting an appearance here makes the endAppearanceTransition below finish an
            // appearance instead of the disappearance begun earlier.
            if (window && !window->isHidden()) from->beginAppearanceTransition(true, false);
        }
        // The outgoing controller ends before the incoming one, and finishMoves comes after both
        // because it clears the parent of removed controllers.
        if (from) from->endAppearanceTransition();
        if (to) to->endAppearanceTransition();
        finishMoves();
        // The delegate is held weakly and looked up again, as it may have gone or been replaced
        // during the transition.
        if (auto delegate = self->delegate_.lock(); delegate && to) {
            delegate->navigationControllerDidShowViewController(*self, to, animated);
        }
    });
}
