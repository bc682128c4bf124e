#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UIResponder.h"
#include "platform/uikit/UITraitCollection.h"

class NSExtensionContext;
class UINavigationController;
class UINavigationItem;
class UIPopoverPresentationController;
class UISplitViewController;
class UIStoryboard;
class UITabBarController;
class UITabBarItem;
class UIView;
class UIViewControllerTransitionCoordinator;
class UIViewControllerTransitioningDelegate;
class UIWindow;

enum class UIModalPresentationStyle {
    FullScreen,
    PageSheet,
    FormSheet,
    CurrentContext,
    Custom,
    OverFullScreen,
    OverCurrentContext,
    Popover,
    None,
    Automatic,
};

enum class UIModalTransitionStyle { CoverVertical, FlipHorizontal, CrossDissolve, PartialCurl };

// Duration of animated presentations, dismissals, pushes and pops on the run loop's clock.
inline constexpr double UIViewControllerTransitionDuration = 0.35;

// Manages one view tree: lazy view loading, the appearance life cycle, containment and modal
// presentation.
//
// Life cycle, in the platform's order:
// - the view loads on first use of view(): loadView (a nib of nibName() when the registry has
//   one, else a plain view), then viewDidLoad;
// - appearance: viewWillAppear / viewDidAppear, viewWillDisappear / viewDidDisappear, driven by
//   transitions (present, dismiss, push, pop) or by the view entering or leaving a visible
//   window, and forwarded to child controllers whose views are inside this one's;
// - a presentation calls: presented viewDidLoad, presenter viewWillDisappear (full screen only),
//   presented viewWillAppear, then after the duration presented viewDidAppear, presenter
//   viewDidDisappear, completion. A dismissal: presented viewWillDisappear, presenter
//   viewWillAppear, then presenter viewDidAppear, presented viewDidDisappear, completion.
// A transition that is not animated takes effect at once; an animated one ends after its
// duration on the run loop's clock. Completion blocks run on the main run loop after that,
// never synchronously.
//
// Main thread only. Make controllers with std::make_shared.
class UIViewController : public UIResponder {
public:
    UIViewController();
    // Loads its view from the nib of that name (registered with UINib).
    explicit UIViewController(std::string nibName);
    ~UIViewController() override;

    // The view, loaded on first use.
    std::shared_ptr<UIView> view();
    std::shared_ptr<UIView> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { view(); }
    void setView(std::shared_ptr<UIView> view);
    const std::string& nibName() const { return nibName_; }
    // Two-phase construction for controllers made by class name: the nib the view will load
    // from. No effect once the view has loaded.
    void initWithNibName(std::string nibName);
    std::shared_ptr<UIStoryboard> storyboard() const { return storyboard_; }
    // The request an app extension's principal controller serves; the host sets it.
    std::shared_ptr<NSExtensionContext> extensionContext() const { return extensionContext_; }
    void setExtensionContext(std::shared_ptr<NSExtensionContext> context) {
        extensionContext_ = std::move(context);
    }

    const std::string& title() const { return title_; }
    // Also the navigation item's and the tab bar item's title.
    void setTitle(std::string title);
    std::shared_ptr<UINavigationItem> navigationItem();
    // What a tab bar shows for this controller; made on first use with the controller's title.
    std::shared_ptr<UITabBarItem> tabBarItem();
    void setTabBarItem(std::shared_ptr<UITabBarItem> item) { tabBarItem_ = std::move(item); }

    // Life cycle; overrides call the base first.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void viewSafeAreaInsetsDidChange() {}
    virtual void traitCollectionDidChange(const UITraitCollection& previous) {}
    // The view is about to take a new size (the device turns). The base passes it on to the
    // children and to what this controller presents.
    virtual void viewWillTransitionToSize(
        CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator);
    virtual void willMoveToParentViewController(const std::shared_ptr<UIViewController>& parent) {}
    virtual void didMoveToParentViewController(const std::shared_ptr<UIViewController>& parent) {}

    // Appearance calls for custom containers; each pair runs once per change of state.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    bool isBeingPresented() const { return beingPresented_; }
    // From a dismissal's start through the viewDidDisappear it brings, for the dismissed
    // controller and every one presented above it, which go with it.
    bool isBeingDismissed() const { return beingDismissed_; }
    bool isMovingToParentViewController() const { return movingToParent_; }
    bool isMovingFromParentViewController() const { return movingFromParent_; }
    // The view is shown: between viewDidAppear and viewWillDisappear.
    bool isAppeared() const { return appearance_ == Appearance::Appeared; }

    // Containment. addChildViewController calls willMoveToParentViewController;
    // removeFromParentViewController calls didMoveToParentViewController(nullptr).
    void addChildViewController(const std::shared_ptr<UIViewController>& child);
    void removeFromParentViewController();
    const std::vector<std::shared_ptr<UIViewController>>& childViewControllers() const { return children_; }
    std::shared_ptr<UIViewController> parentViewController() const { return parent_.lock(); }
    std::shared_ptr<UINavigationController> navigationController() const;
    // The nearest tab bar controller among the ancestors.
    std::shared_ptr<UITabBarController> tabBarController() const;
    // The nearest split view controller among the ancestors.
    std::shared_ptr<UISplitViewController> splitViewController() const;
    // Asked of the primary column's controller when its split view collapses to one column and
    // its delegate left the secondary column to it; the base takes nothing in.
    virtual void collapseSecondaryViewControllerForSplitViewController(
        const std::shared_ptr<UIViewController>& secondary, UISplitViewController& splitViewController) {}
    // Asked of the primary column's controller when its split view expands to two columns and
    // its delegate gave no secondary column: the new one, or nothing (the base's answer).
    virtual std::shared_ptr<UIViewController> separateSecondaryViewControllerForSplitViewController(
        UISplitViewController& splitViewController) {
        return nullptr;
    }

    // Modal presentation. A controller presents from the top of its parent chain; refused
    // (with a system-log line) while that controller presents another one, is in a transition,
    // or is outside a window.
    using Completion = std::function<void()>;
    void presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
                               Completion completion);
    // Dismisses what this controller (or its presentation context) presents, or this controller
    // when it is presented itself.
    void dismissViewControllerAnimated(bool animated, Completion completion);
    // What this controller or an ancestor presents.
    std::shared_ptr<UIViewController> presentedViewController() const;
    // The controller this one, or an ancestor, was presented from.
    std::shared_ptr<UIViewController> presentingViewController() const;
    UIModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { modalPresentationStyle_ = style; }
    UIModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(UIModalTransitionStyle style) { modalTransitionStyle_ = style; }
    // Where the controller points while it is presented as a popover; nothing in any other style.
    std::shared_ptr<UIPopoverPresentationController> popoverPresentationController() const;
    bool isModalInPresentation() const { return modalInPresentation_; }
    void setModalInPresentation(bool modal) { modalInPresentation_ = modal; }
    std::shared_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate() const {
        return transitioningDelegate_.lock();
    }
    void setTransitioningDelegate(const std::shared_ptr<UIViewControllerTransitioningDelegate>& delegate) {
        transitioningDelegate_ = delegate;
    }
    // Where the view goes when the controller is presented in the window: the frame of its
    // presentation style; a controller whose presentation places it otherwise (an alert, centred)
    // answers that frame. This stands in for the platform's presentation controller.
    virtual CGRect frameOfPresentedViewInWindow(const UIWindow& window);
    // Pushes when inside a navigation controller, presents otherwise.
    virtual void showViewController(const std::shared_ptr<UIViewController>& controller);

    UIEdgeInsets additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
    void setAdditionalSafeAreaInsets(const UIEdgeInsets& insets);
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideUserInterfaceStyle_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) { overrideUserInterfaceStyle_ = style; }
    UITraitCollection traitCollection() const;

    // The status bar is not drawn; it reads this when it is looked at, so asking for an
    // update has nothing more to do.
    virtual bool prefersStatusBarHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate() {}

    std::shared_ptr<UIResponder> nextResponder() const override;

protected:
    std::shared_ptr<UIWindow> responderWindow() const override;
    // Children that get this controller's appearance calls; containers that manage their
    // children's appearance themselves answer only those they show.
    virtual std::vector<std::shared_ptr<UIViewController>> childViewControllersForAppearance() const;

private:
    friend class UIView;
    friend class UIWindow;
    friend class UIStoryboard;
    friend class UIPresentationTransition;
    friend class UINavigationController;

    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    void rootViewWillMoveToWindow(bool appearing);
    void rootViewDidMoveToWindow(bool appearing);
    std::shared_ptr<UIViewController> presentationContext();
    bool isInTransition() const;

    std::shared_ptr<UIView> view_;
    std::string nibName_;
    std::shared_ptr<UIStoryboard> storyboard_;
    std::shared_ptr<NSExtensionContext> extensionContext_;
    std::string title_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    std::shared_ptr<UITabBarItem> tabBarItem_;

    Appearance appearance_ = Appearance::Disappeared;
    bool appearanceByView_ = false;
    bool lastAppearanceAnimated_ = false;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool movingToParent_ = false;
    bool movingFromParent_ = false;

    std::vector<std::shared_ptr<UIViewController>> children_;
    std::weak_ptr<UIViewController> parent_;

    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    bool transitioning_ = false;  // a presentation or dismissal from this controller is running
    std::weak_ptr<UIView> presentationContainer_;  // the container a presentation put this view in
    // What had the focus in the window when this controller was presented, which it gets back
    // when this controller is dismissed.
    std::weak_ptr<UIResponder> focusBeforePresentation_;
    // The view a full-screen presentation took out of the window, and where it goes back.
    std::shared_ptr<UIView> coveredView_;
    std::weak_ptr<UIView> coveredViewSuperview_;
    std::size_t coveredViewIndex_ = 0;
    UIModalPresentationStyle modalPresentationStyle_ = UIModalPresentationStyle::Automatic;
    UIModalTransitionStyle modalTransitionStyle_ = UIModalTransitionStyle::CoverVertical;
    bool modalInPresentation_ = false;
    mutable std::shared_ptr<UIPopoverPresentationController> popover_;
    std::weak_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate_;

    UIEdgeInsets additionalSafeAreaInsets_;
    UIUserInterfaceStyle overrideUserInterfaceStyle_ = UIUserInterfaceStyle::Unspecified;
};
