#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/UIViewController.h"

class UIGestureRecognizer;
class UINavigationBar;
class UINavigationControllerDelegate;
class UITransitionView;

// A stack of controllers of which the top one is shown under a navigation bar. Pushes and pops
// run the appearance calls in the platform's order (outgoing viewWillDisappear, incoming
// viewWillAppear, then after the duration outgoing viewDidDisappear, incoming viewDidAppear,
// didMoveToParentViewController and the delegate's did-show). The stack changes at once; the
// views and the rest follow on the run loop's clock (next turn when not animated). When the
// navigation controller is not on screen the stack and views change without appearance calls.
class UINavigationController : public UIViewController {
public:
    UINavigationController();
    ~UINavigationController() override;
    // Two-phase construction, as the controller must exist as a shared object first.
    void initWithRootViewController(const std::shared_ptr<UIViewController>& root);

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const {
        return childViewControllers();
    }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated);
    std::shared_ptr<UIViewController> topViewController() const;
    // What is presented over the navigation controller, else the top controller.
    std::shared_ptr<UIViewController> visibleViewController() const;

    virtual void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    virtual std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);
    virtual std::vector<std::shared_ptr<UIViewController>> popToRootViewControllerAnimated(bool animated);
    virtual std::vector<std::shared_ptr<UIViewController>> popToViewController(
        const std::shared_ptr<UIViewController>& controller, bool animated);

    std::shared_ptr<UINavigationBar> navigationBar();
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);

    // Recorded only: edge swipes are not simulated, but pages set its delegate.
    std::shared_ptr<UIGestureRecognizer> interactivePopGestureRecognizer() const { return interactivePop_; }

    std::shared_ptr<UINavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UINavigationControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // Split views: collapsing pushes the secondary column onto this stack without animation;
    // separating pops a navigation controller on top of the stack (a collapsed secondary
    // column) and answers it, else nothing.
    void collapseSecondaryViewControllerForSplitViewController(
        const std::shared_ptr<UIViewController>& secondary,
        UISplitViewController& splitViewController) override;
    std::shared_ptr<UIViewController> separateSecondaryViewControllerForSplitViewController(
        UISplitViewController& splitViewController) override;

    void loadView() override;

protected:
    std::vector<std::shared_ptr<UIViewController>> childViewControllersForAppearance() const override;

private:
    // Replaces the stack; `from` leaves the screen and the new top comes on.
    void changeStack(std::vector<std::shared_ptr<UIViewController>> stack, bool animated, bool incomingOnTop);
    void layoutNavigationSubviews();
    void syncBarItems();
    bool isOnScreen() const;

    std::shared_ptr<UINavigationBar> navigationBar_;
    std::shared_ptr<UITransitionView> contentView_;
    bool navigationBarHidden_ = false;
    std::shared_ptr<UIGestureRecognizer> interactivePop_;
    std::weak_ptr<UINavigationControllerDelegate> delegate_;
};
