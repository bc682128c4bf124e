/*
 * Works out where an alert's view goes and keeps it there. The arithmetic sits in frameInWindow,
 * which is handed the keyboard's frame: presentation passes the current one, and the observer set
 * up by keepCentred passes the one announced in the notification. Both therefore place the alert
 * by the same rule. tallestAlert measures the room on the main screen instead, and no state is
 * kept here between calls.
 */
#include "platform/uikit/UIAlertPresentation.h"

#include <algorithm>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIInputAccessoryHost.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"

CGRect UIAlertPresentation::frameInWindow(CGSize size, const UIWindow& window, const CGRect& keyboard) {
    CGRect bounds = window.bounds();
    double bottom = bounds.maxY();
    if (!keyboard.isEmpty()) {
        // The keyboard's frame is in screen coordinates, so the window's origin is taken off
        // before comparing it with the window's bounds.
        CGRect covered = keyboard.offsetBy(-window.frame().minX(), -window.frame().minY());
        if (covered.intersects(bounds)) bottom = std::max(bounds.minY(), covered.minY());
    }
    double x = bounds.minX() + (bounds.width() - size.width) / 2;
    // With bounds 800 high, a keyboard starting at 500 and an alert 200 high, y is 150; without
    // the keyboard it is 300.
    double y = bounds.minY() + (bottom - bounds.minY() - size.height) / 2;
    // An alert taller than the room gets a negative offset, so it is pushed down to the safe area
    // and may run past the bottom instead.
    y = std::max(y, bounds.minY() + window.safeAreaInsets().top);
    return CGRect(x, y, size.width, size.height);
}

double UIAlertPresentation::tallestAlert() {
    const UIScreen& screen = UIScreen::mainScreen();
    CGRect safe = screen.safeAreaInsets().inset(screen.bounds());
    double bottom = safe.maxY();
    CGRect keyboard = UIInputAccessoryHost::keyboardFrame();
    if (!keyboard.isEmpty() && keyboard.intersects(safe)) bottom = std::min(bottom, keyboard.minY());
    return std::max(0.0, bottom - safe.minY());
}

CGRect UIAlertPresentation::frameOfPresentedView(UIViewController& controller, bool alertStyle,
                                                 const UIWindow& window) {
    // The qualified call skips virtual dispatch; a controller whose override forwards here would
    // otherwise call itself without end.
    if (!alertStyle) return controller.UIViewController::frameOfPresentedViewInWindow(window);
    return frameInWindow(controller.view()->frame().size, window, UIInputAccessoryHost::keyboardFrame());
}

void UIAlertPresentation::keepCentred(const std::shared_ptr<UIViewController>& alert) {
    alert->view()->setAutoresizingMask(
        UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
        UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
    std::weak_ptr<UIViewController> weak = alert;
    auto& center = NSNotificationCenter::defaultCenter();
    // Clearing the alert's earlier observers keeps a repeated call from moving the view twice per
    // notification.
    center.removeObserversOfOwner(alert.get());
    center.addObserver(
        weak, UIKeyboardWillChangeFrameNotification, [weak](const NSNotification& notification) {
            auto shown = weak.lock();
            auto view = shown ? shown->viewIfLoaded() : nullptr;
            auto window = view ? view->window() : nullptr;
            auto keyboard =
                NSValueGeometry::CGRectValue(notification.userInfo.find(UIKeyboardFrameEndUserInfoKey));
            if (!window || !keyboard) return;
            CGRect frame = frameInWindow(view->frame().size, *window, *keyboard);
            // The frame was computed in the window's coordinates, but setFrame takes the
            // superview's.
            if (auto superview = view->superview()) frame = superview->convertRectFromView(frame, window);
            const Value* duration = notification.userInfo.find(UIKeyboardAnimationDurationUserInfoKey);
            UIView::animate(duration ? duration->asDouble() : 0, [view, frame] { view->setFrame(frame); });
        });
}

void UIAlertPresentation::nameBackdrop(UIViewController& alert, bool alertStyle) {
    auto view = alert.viewIfLoaded();
    if (auto container = view ? view->superview() : nullptr)
        container->setAccessibilityIdentifier(alertStyle ? "alert.backdrop" : "actionSheet.backdrop");
}

std::string UIAlertPresentation::tapBesideRefusal(const std::string& alert,
                                                  const std::vector<std::string>& buttons) {
    std::string titles;
    // The separator goes in only once there is text, so Cancel and Delete give "Cancel, Delete".
    for (const auto& button : buttons) titles += (titles.empty() ? "" : ", ") + button;
    return alert + " takes no tap beside it: only its buttons close it (" + titles + ")";
}
