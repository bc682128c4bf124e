/*
 * Implements the window as the root of its view tree: it installs the root controller's view,
 * turns changes of visibility into appearance notifications for the subviews, tracks the first
 * responder and passes touch events on. Key status and the list of windows live in the shared
 * UIApplication, while gesture handling is left to the shared UIGestureEnvironment. The
 * notifications depend on order, with the "will" calls before the hidden flag changes and the
 * "did" calls after it.
 */
#include "platform/uikit/UIWindow.h"

#include <algorithm>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIEvent.h"
#include "platform/uikit/UIGestureEnvironment.h"
#include "platform/uikit/UIInputAccessoryHost.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIViewController.h"

UIWindow::UIWindow() : UIWindow(UIScreen::mainScreen().bounds()) {}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {
    // Set directly because setHidden needs a shared pointer to this window, and none exists while
    // the constructor runs.
    hidden_ = true;
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (controller == rootViewController_) return;
    if (rootViewController_ && rootViewController_->viewIfLoaded()) {
        // Asking with viewIfLoaded avoids loading a view just to remove it; the superview check
        // leaves alone a view that has since moved elsewhere.
        auto oldView = rootViewController_->viewIfLoaded();
        if (oldView->superview().get() == this) oldView->removeFromSuperview();
    }
    rootViewController_ = std::move(controller);
    if (!rootViewController_) return;
    auto view = rootViewController_->view();
    view->setFrame(bounds());
    view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    // Index 0 puts the controller's view behind any subviews added straight to the window.
    insertSubviewAtIndex(view, 0);
}

void UIWindow::makeKeyAndVisible() {
    // The window becomes key first, so code run by the appearance notifications of setHidden
    // already finds it key.
    makeKeyWindow();
    setHidden(false);
}

void UIWindow::makeKeyWindow() {
    UIApplication::sharedApplication().setKeyWindow(sharedFromThis<UIWindow>());
}

bool UIWindow::isKeyWindow() const {
    return UIApplication::sharedApplication().keyWindow().get() == this;
}

void UIWindow::setFirstResponder(const std::shared_ptr<UIResponder>& responder) {
    auto previous = firstResponder_.lock();
    // Stored before anyone is told, so a callback that asks for the first responder gets the new
    // one.
    firstResponder_ = responder;
    if (previous == responder) return;
    UIInputAccessoryHost::firstResponderChanged(previous.get(), responder);
    // A table keeps the cell of an input being edited while its row is out of sight.
    if (auto view = std::dynamic_pointer_cast<UIView>(previous)) {
        // The walk does not stop at the first table, so with nested tables each one around the
        // input is told.
        for (auto ancestor = view->superview(); ancestor; ancestor = ancestor->superview()) {
            if (auto table = std::dynamic_pointer_cast<UITableView>(ancestor))
                table->firstResponderDidResign();
        }
    }
}

void UIWindow::setHidden(bool hidden) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (hidden == isHidden()) return;
    auto self = sharedFromThis<UIWindow>();
    if (!hidden) UIApplication::sharedApplication().registerWindow(self);
    // Showing or hiding the window is its whole tree appearing or disappearing.
    for (const auto& view : std::vector(subviews())) {
        notifyWillMoveToWindow(*view, self, !hidden, hidden, false);
    }
    UIView::setHidden(hidden);
    for (const auto& view : std::vector(subviews())) {
        notifyDidMoveToWindow(*view, !hidden, hidden, false);
    }
    if (!hidden) setNeedsLayout();
}

std::shared_ptr<UIWindow> UIWindow::window() const {
    return std::const_pointer_cast<UIWindow>(sharedFromThis<UIWindow>());
}

std::shared_ptr<UIResponder> UIWindow::nextResponder() const {
    return UIApplication::sharedApplication().sharedFromThis();
}

// Each inset is how far the window reaches past the screen's safe area on that side. With a safe
// area starting at y 44, a window at y 0 gets a top inset of 44, one at y 20 gets 24 and one at y
// 100 gets 0.
UIEdgeInsets UIWindow::baseSafeAreaInsets() const {
    const UIScreen& screen = UIScreen::mainScreen();
    CGRect safe = screen.safeAreaInsets().inset(screen.bounds());
    CGRect mine = frame();
    UIEdgeInsets insets;
    insets.top = std::max(0.0, safe.minY() - mine.minY());
    insets.left = std::max(0.0, safe.minX() - mine.minX());
    insets.bottom = std::max(0.0, mine.maxY() - safe.maxY());
    insets.right = std::max(0.0, mine.maxX() - safe.maxX());
    return insets;
}

void UIWindow::sendEvent(const UIEvent& event) {
    UIKIT_ASSERT_MAIN_THREAD();
    // While the app ignores interaction events, no new touch begins.
    if (UIApplication::sharedApplication().isIgnoringInteractionEvents()) {
        for (const auto& touch : event.allTouches()) {
            // One beginning touch drops the whole event, while events that only continue or end
            // touches still go through.
            if (touch->phase() == UITouchPhase::Began) return;
        }
    }
    for (const auto& touch : event.allTouches()) {
        if (touch->phase() == UITouchPhase::Began) UIMenuController::sharedMenuController().touchBegan(*this);
    }
    UIGestureEnvironment::shared().deliver(*this, event);
}
