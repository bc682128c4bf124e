/*
 * Runs the life of a view controller: loading its view on first use, reporting appearance, keeping
 * parent and child links, and presenting or dismissing others. appearance_ tracks where the view
 * stands; transitions come from explicit begin and end calls or from the root view changing
 * window, and appearanceByView_ tells which. Presentation requests are checked here and then
 * carried out by UIPresentationTransition. Several lookups climb the parent chain, so a child can
 * answer for the containers around it. Methods that link objects need the controller to be owned
 * by a shared_ptr.
 */
#include "platform/uikit/UIViewController.h"

#include <algorithm>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIPresentationTransition.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UISplitViewController.h"
#include "platform/uikit/UITabBarController.h"
#include "platform/uikit/UITabBarItem.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/ViewControllerWillAppearHook.h"

namespace {
std::string describe(const UIViewController& controller) {
    return "<" + NSStringFromClassOf(controller) + ">";
}
}  // namespace

UIViewController::UIViewController() = default;

UIViewController::UIViewController(std::string nibName) : nibName_(std::move(nibName)) {}

UIViewController::~UIViewController() = default;

void UIViewController::initWithNibName(std::string nibName) {
    // The nib name is read when the view loads, so a change after that would have no effect and is
    // dropped.
    if (!view_) nibName_ = std::move(nibName);
}

// The view

std::shared_ptr<UIView> UIViewController::view() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (view_) return view_;
    // view_ is still empty here, so calling view() from within loadView would start loading again.
    // By the time viewDidLoad runs it is set, and view() simply returns it.
    loadView();
    if (!view_) {
        // As on the platform, the plain view follows its superview's size.
        auto plain = std::make_shared<UIView>(UIScreen::mainScreen().bounds());
        plain->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        setView(plain);
    }
    viewDidLoad();
    return view_;
}

void UIViewController::loadView() {
    std::string name = nibName_;
    if (name.empty()) {
        // As the platform does: "MyView" for MyViewController, else the class name itself.
        std::string className = NSStringFromClassOf(*this);
        const std::string suffix = "Controller";
        // A class called just Controller fails the size check, so the stem is never empty.
        if (className.size() > suffix.size() && className.ends_with(suffix)) {
            std::string stem = className.substr(0, className.size() - suffix.size());
            if (UINib::nibExists(stem)) name = stem;
        }
        if (name.empty() && UINib::nibExists(className)) name = className;
    }
    if (name.empty()) return;
    auto nib = UINib::nibWithNibName(name);
    if (!nib) return;
    auto objects = nib->instantiateWithOwner(shared_from_this());
    // Instantiating may already have set the view on its owner; otherwise the first object that is
    // a view is taken. If neither gives one, view() makes the plain view.
    if (view_) return;
    for (const auto& object : objects) {
        if (auto view = std::dynamic_pointer_cast<UIView>(object)) {
            setView(view);
            return;
        }
    }
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    if (view_ == view) return;
    // The old view is cut loose first: it must no longer name this controller, nor keep the extra
    // insets that came from it.
    if (view_) {
        view_->viewController_.reset();
        view_->setAdditionalSafeAreaInsets({});
    }
    view_ = std::move(view);
    if (view_) {
        view_->viewController_ = sharedFromThis<UIViewController>();
        view_->setAdditionalSafeAreaInsets(additionalSafeAreaInsets_);
    }
}

void UIViewController::setTitle(std::string title) {
    title_ = std::move(title);
    navigationItem()->setTitle(title_);
    // The tab bar item is not created for this; tabBarItem() takes title_ when it first makes one.
    if (tabBarItem_) tabBarItem_->setTitle(title_);
}

std::shared_ptr<UINavigationItem> UIViewController::navigationItem() {
    if (!navigationItem_) navigationItem_ = std::make_shared<UINavigationItem>(title_);
    return navigationItem_;
}

// Appearance

std::vector<std::shared_ptr<UIViewController>> UIViewController::childViewControllersForAppearance() const {
    std::vector<std::shared_ptr<UIViewController>> shown;
    // Children without a loaded view, or whose view is elsewhere, are left out, and asking does
    // not load one. The list is a copy, so callbacks may add or remove children while it is
    // walked.
    if (!view_) return shown;
    for (const auto& child : children_) {
        if (child->view_ && child->view_->isDescendantOfView(view_.get())) shown.push_back(child);
    }
    return shown;
}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (isAppearing) {
        // Repeated calls are ignored, but a reversal is not: begin with true, then with false
        // before the end, moves from Appearing to Disappearing, and the one
        // endAppearanceTransition that follows gives viewDidDisappear without a viewDidAppear.
        if (appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing) return;
        // Loads the view while the old state still holds, so viewDidLoad comes before
        // viewWillAppear.
        view();
        appearance_ = Appearance::Appearing;
        appearanceByView_ = false;
        lastAppearanceAnimated_ = animated;
        viewWillAppear(animated);
        // Only the app adjusts controllers so: a program without the hook (the share extension)
        // is as it should be.
        if (auto* hook = ViewControllerWillAppearHook::sharedIfSet())
            hook->controllerWillAppear(*this, animated);
    } else {
        if (appearance_ == Appearance::Disappeared || appearance_ == Appearance::Disappearing) return;
        appearance_ = Appearance::Disappearing;
        appearanceByView_ = false;
        lastAppearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    for (const auto& child : childViewControllersForAppearance())
        child->beginAppearanceTransition(isAppearing, animated);
}

void UIViewController::endAppearanceTransition() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (appearance_ == Appearance::Appearing) {
        // The state settles before the callback, so a transition begun inside viewDidAppear starts
        // from Appeared.
        appearance_ = Appearance::Appeared;
        appearanceByView_ = false;
        viewDidAppear(lastAppearanceAnimated_);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        appearanceByView_ = false;
        viewDidDisappear(lastAppearanceAnimated_);
    } else {
        return;
    }
    for (const auto& child : childViewControllersForAppearance()) child->endAppearanceTransition();
    // Cleared last, so that the callbacks above can still read both flags.
    movingToParent_ = false;
    movingFromParent_ = false;
}

void UIViewController::rootViewWillMoveToWindow(bool appearing) {
    bool shown = appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing;
    // When a container has already begun the transition itself, the state matches and nothing
    // happens here; appearanceByView_ stays false, and ending the transition is left to that
    // container.
    if (appearing == shown) return;
    beginAppearanceTransition(appearing, false);
    // Set after the call, because beginAppearanceTransition clears it.
    appearanceByView_ = true;
}

void UIViewController::rootViewDidMoveToWindow(bool appearing) {
    if (!appearanceByView_) return;
    // A parent in the middle of its own transition forwards the end when it ends.
    if (auto parent = parentViewController()) {
        if (parent->appearance_ == Appearance::Appearing || parent->appearance_ == Appearance::Disappearing)
            return;
    }
    endAppearanceTransition();
}

// Containment

void UIViewController::addChildViewController(const std::shared_ptr<UIViewController>& child) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto self = sharedFromThis<UIViewController>();
    if (!child || child == self || child->parentViewController() == self) return;
    // Leaving the old parent comes first, since that clears parent_ and movingToParent_, which are
    // set for the new one below.
    if (child->parentViewController()) child->removeFromParentViewController();
    children_.push_back(child);
    child->parent_ = self;
    child->movingToParent_ = true;
    // The link is already in place, so parentViewController() gives the new parent during this
    // callback. didMoveToParentViewController is not called here.
    child->willMoveToParentViewController(self);
}

void UIViewController::removeFromParentViewController() {
    UIKIT_ASSERT_MAIN_THREAD();
    auto parent = parentViewController();
    if (!parent) return;
    // Also keeps the controller alive until the callback has run, as children_ may hold the last
    // other reference to it.
    auto self = sharedFromThis<UIViewController>();
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    parent_.reset();
    movingToParent_ = false;
    didMoveToParentViewController(nullptr);
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    // Starts at the parent, so a tab bar controller does not find itself, and the nearest one
    // wins. The split view and navigation lookups work the same way.
    for (auto controller = parentViewController(); controller;
         controller = controller->parentViewController()) {
        if (auto tabBar = std::dynamic_pointer_cast<UITabBarController>(controller)) return tabBar;
    }
    return nullptr;
}

std::shared_ptr<UITabBarItem> UIViewController::tabBarItem() {
    if (!tabBarItem_) tabBarItem_ = std::make_shared<UITabBarItem>(title_, nullptr, 0);
    return tabBarItem_;
}

std::shared_ptr<UISplitViewController> UIViewController::splitViewController() const {
    for (auto controller = parentViewController(); controller;
         controller = controller->parentViewController()) {
        if (auto split = std::dynamic_pointer_cast<UISplitViewController>(controller)) return split;
    }
    return nullptr;
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto controller = parentViewController(); controller;
         controller = controller->parentViewController()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller))
            return navigation;
    }
    return nullptr;
}

// Presentation

std::shared_ptr<UIViewController> UIViewController::presentationContext() {
    // Climbs to the outermost container, because presentViewController checks and presents from
    // there, whichever child was asked.
    auto controller = sharedFromThis<UIViewController>();
    while (auto parent = controller->parentViewController()) controller = parent;
    return controller;
}

bool UIViewController::isInTransition() const {
    return transitioning_ || beingPresented_ || beingDismissed_;
}

void UIViewController::viewWillTransitionToSize(
    CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) {
    // Copied because a handler may add or remove children during the loop.
    auto children = children_;
    for (const auto& child : children) child->viewWillTransitionToSize(size, coordinator);
    if (presented_) presented_->viewWillTransitionToSize(size, coordinator);
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    for (auto controller = std::const_pointer_cast<UIViewController>(sharedFromThis<UIViewController>());
         controller; controller = controller->parentViewController()) {
        if (controller->presented_) return controller->presented_;
    }
    return nullptr;
}

CGRect UIViewController::frameOfPresentedViewInWindow(const UIWindow& window) {
    return UIPresentationTransition::frameForStyle(modalPresentationStyle_, window);
}

std::shared_ptr<UIPopoverPresentationController> UIViewController::popoverPresentationController() const {
    if (modalPresentationStyle_ != UIModalPresentationStyle::Popover) return nullptr;
    // Made on first request and kept, so later calls return the same object with its settings.
    if (!popover_) popover_ = std::make_shared<UIPopoverPresentationController>();
    return popover_;
}

std::shared_ptr<UIViewController> UIViewController::presentingViewController() const {
    for (auto controller = std::const_pointer_cast<UIViewController>(sharedFromThis<UIViewController>());
         controller; controller = controller->parentViewController()) {
        if (auto presenting = controller->presenting_.lock()) return presenting;
    }
    return nullptr;
}

void UIViewController::presentViewController(const std::shared_ptr<UIViewController>& controller,
                                             bool animated, Completion completion) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!controller) return;
    auto context = presentationContext();
    // Each refusal from here on is logged and returns without running the completion. A controller
    // is turned away if it is already presented, sits in a container, or is itself the presenter.
    if (controller->presenting_.lock() || controller->parentViewController() || controller == context) {
        SystemLog::write("Application tried to present modally a view controller " + describe(*controller) +
                         " that is already being presented or has a parent view controller.");
        return;
    }
    // Reads view_ directly, so a presenter whose view was never loaded is refused rather than
    // loaded.
    if (!context->view_ || !context->view_->window()) {
        SystemLog::write("Attempt to present " + describe(*controller) + " on " + describe(*context) +
                         " whose view is not in the window hierarchy!");
        return;
    }
    // Comes before the check for an existing presentation, so one still on its way in or out is
    // reported as in progress.
    if (context->isInTransition() || (context->presented_ && context->presented_->isInTransition())) {
        SystemLog::write("Attempt to present " + describe(*controller) + " on " + describe(*context) +
                         " while a presentation is in progress!");
        return;
    }
    if (context->presented_) {
        SystemLog::write("Attempt to present " + describe(*controller) + " on " + describe(*context) +
                         " which is already presenting " + describe(*context->presented_));
        return;
    }
    UIPresentationTransition::present(context, controller, animated, std::move(completion));
}

void UIViewController::dismissViewControllerAnimated(bool animated, Completion completion) {
    UIKIT_ASSERT_MAIN_THREAD();
    std::shared_ptr<UIViewController> presenter;
    // Whatever is presented from here goes first. If A presents B and B presents C, a dismiss on B
    // closes C; a dismiss on C finds nothing presented, climbs to the nearest controller with a
    // presenter, here C itself, and closes that.
    std::shared_ptr<UIViewController> presented = presentedViewController();
    if (presented) {
        presenter = presented->presenting_.lock();
    } else {
        for (auto controller = sharedFromThis<UIViewController>(); controller;
             controller = controller->parentViewController()) {
            if ((presenter = controller->presenting_.lock())) {
                presented = controller;
                break;
            }
        }
    }
    if (!presenter || !presented) return;
    if (presenter->isInTransition() || presented->isInTransition()) {
        SystemLog::write("Attempt to dismiss from view controller " + describe(*presenter) +
                         " while a presentation or dismiss is in progress!");
        return;
    }
    UIPresentationTransition::dismiss(presenter, presented, animated, std::move(completion));
}

void UIViewController::showViewController(const std::shared_ptr<UIViewController>& controller) {
    // navigationController() looks at ancestors only, so a navigation controller without one
    // around it is handled by the second branch.
    if (auto navigation = navigationController()) {
        navigation->pushViewController(controller, true);
    } else if (auto self = std::dynamic_pointer_cast<UINavigationController>(shared_from_this())) {
        self->pushViewController(controller, true);
    } else {
        presentViewController(controller, true, nullptr);
    }
}

// Environment

void UIViewController::setAdditionalSafeAreaInsets(const UIEdgeInsets& insets) {
    // Stored even without a view; setView applies it when one arrives.
    additionalSafeAreaInsets_ = insets;
    if (view_) view_->setAdditionalSafeAreaInsets(insets);
}

UITraitCollection UIViewController::traitCollection() const {
    if (view_) return view_->traitCollection();
    // Without a view the screen's traits are used, with this controller's own style override on
    // top, and no view is loaded to find out.
    UITraitCollection traits = UIScreen::mainScreen().traitCollection();
    if (overrideUserInterfaceStyle_ != UIUserInterfaceStyle::Unspecified) {
        traits.userInterfaceStyle = overrideUserInterfaceStyle_;
    }
    return traits;
}

std::shared_ptr<UIResponder> UIViewController::nextResponder() const {
    if (view_) {
        // A view with no superview falls through to the presenter, then to the parent.
        if (auto superview = view_->superview()) return superview;
    }
    if (auto presenting = presenting_.lock()) return presenting;
    return parentViewController();
}

std::shared_ptr<UIWindow> UIViewController::responderWindow() const {
    return view_ ? view_->window() : nullptr;
}
