/*
 * Presents one bar and turns its end into a script callback. show() prepares the view, hooks its
 * dismissal, puts it in the top window and then starts listening for the notifications that should
 * take it away. Those handlers only ask the view to dismiss; the view's dismiss block leads to
 * reportDismissal, which tells the delegate first and the script last. The action handler and
 * reportDismissal share shouldFireFailureCallback_, which decides whether the failure callback
 * still runs.
 */
#include "app/uikit/SnackbarWrapper.h"

#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/components/snackbar/SnackbarView.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr int kDisplaySeconds = 10;
constexpr double kMessageFontSize = 14;
constexpr double kActionFontSize = 16;
constexpr double kActionMaxWidth = 120;
}  // namespace

SnackbarWrapper::SnackbarWrapper(std::string message, std::string dismissMessage, ScriptValue successCallback,
                                 ScriptValue failureCallback)
    : message_(std::move(message)),
      dismissMessage_(std::move(dismissMessage)),
      successCallback_(std::move(successCallback)),
      failureCallback_(std::move(failureCallback)) {}

const std::shared_ptr<SnackbarView>& SnackbarWrapper::snackbar() {
    if (!snackbar_) {
        // The presenter owns the view and the view keeps this handler, so capturing a shared
        // pointer would form a cycle that neither could leave.
        std::weak_ptr<SnackbarWrapper> weak = weak_from_this();
        snackbar_ =
            SnackbarView::make(message_, kDisplaySeconds, dismissMessage_,
                               UIFontTallyvane::appFontRegularOfSize(kMessageFontSize),
                               UIFontTallyvane::appFontBoldOfSize(kActionFontSize), [weak](SnackbarView&) {
                                   auto self = weak.lock();
                                   if (!self) return;
                                   // Cleared before the script runs, so that a dismissal reported
                                   // during or after the callback finds the flag down and does not
                                   // fire the failure callback as well.
                                   self->shouldFireFailureCallback_ = false;
                                   VAVIVE::callFunction(self->successCallback_);
                               });
    }
    return snackbar_;
}

void SnackbarWrapper::show() {
    auto window = AppUtils::topWindow();
    if (!window) {
        DAVOLogManager::logInfo("Not displaying snackbar since we don't have a valid window");
        // Nothing will ever dismiss a bar that was not shown: report it gone now, or every
        // later snackbar would wait behind this one for good.
        reportDismissal();
        return;
    }
    DAVOLogManager::logInfo("Displaying SnackBar: " + message_);
    std::weak_ptr<SnackbarWrapper> weak = weak_from_this();
    const auto& view = snackbar();
    // Both blocks are set before the view is shown, so no dismissal can slip past them. The first
    // moves the floating buttons back as the bar starts to leave; the second reports the end once
    // it has gone.
    view->setWillDismissBlock([weak](SnackbarView&) {
        if (auto self = weak.lock()) self->animateCapturelyButton(false);
    });
    view->setDismissBlock([weak](SnackbarView&) {
        if (auto self = weak.lock()) self->reportDismissal();
    });
    view->setMessageTextColor(UIColorTallyvane::lightGray());
    view->setActionTextColor(UIColorTallyvane::brandGreen());
    view->setActionMaxWidth(kActionMaxWidth);
    view->layer()->setShadowOpacity(1);
    view->setBackgroundColor(UIColorTallyvane::snackbarBlack());
    view->show(window);
    addObservers();
    // Comes after show, because the height it posts is read from the bar's bounds at that moment.
    animateCapturelyButton(true);
    setWindowTapInterception(true);
}

void SnackbarWrapper::reportDismissal() {
    auto self = shared_from_this();  // the operation may let go of the presenter when told
    if (auto delegate = delegate_.lock()) delegate->snackbarDidDismiss(*this);
    setWindowTapInterception(false);
    // Tests the field instead of calling snackbar(), which would build a view just for this when
    // no window was found.
    if (snackbar_)
        NSNotificationCenter::defaultCenter().removeObserversOfOwner(
            static_cast<const UIView*>(snackbar_.get()));
    // Runs last, so the delegate has been told and tap interception is off before script code gets
    // control.
    if (shouldFireFailureCallback_) VAVIVE::callFunction(failureCallback_);
}

void SnackbarWrapper::dismiss() {
    snackbar()->dismiss();
}

void SnackbarWrapper::dismissSnackbar() {
    snackbar()->dismiss();
}

void SnackbarWrapper::animateCapturelyButton(bool shouldMoveUp) {
    auto keyWindow = UIApplication::sharedApplication().keyWindow();
    double inset = keyWindow ? keyWindow->safeAreaInsets().bottom : 0;
    // The distance covers the bar and the safe area below it: a bar 48 high over an inset of 34
    // posts 82. Without a key window the inset counts as 0. The height is posted for both
    // directions, and shouldMoveUp tells them apart.
    double height = snackbar()->bounds().height() + inset;
    NSNotificationCenter::defaultCenter().postNotificationName(
        "CapturelyButtonShouldAnimate", nullptr,
        Value(Value::Dictionary{{"height", height}, {"shouldMoveUp", shouldMoveUp}}));
}

void SnackbarWrapper::setWindowTapInterception(bool enabled) {
    NSNotificationCenter::defaultCenter().postNotificationName(
        "NotificationEnableUserTappedWindowInterception", nullptr,
        Value(Value::Dictionary{{"enableInterception", enabled}}));
}

void SnackbarWrapper::addObservers() {
    std::weak_ptr<SnackbarWrapper> weak = weak_from_this();
    auto& center = NSNotificationCenter::defaultCenter();
    // Page changes and going to the background dismiss without conditions, so they share one
    // handler; a window tap needs the hit test below and gets its own.
    auto dismissOnPost = [weak](const NSNotification&) {
        if (auto self = weak.lock()) self->dismissSnackbar();
    };
    center.addObserver(weak, "WillPushNewPage", dismissOnPost);
    center.addObserver(weak, "WillPopCurrentPage", dismissOnPost);
    center.addObserver(weak, UIApplicationDidEnterBackgroundNotification, dismissOnPost);
    center.addObserver(weak, "NotificationUserTappedWindow", [weak](const NSNotification& notification) {
        if (auto self = weak.lock()) self->onUserTappedWindowWithNotification(notification);
    });
}

void SnackbarWrapper::onUserTappedWindowWithNotification(const NSNotification& notification) {
    auto touch = UITouch::fromObject(notification.object);
    // A post that carries no touch has no position to test and is ignored.
    if (!touch) return;
    const auto& view = snackbar();
    // The action button acts when the touch ends on it; dismissing as the touch begins would
    // take the bar away under a long press and report the action as not taken.
    const auto& action = view->actionButton();
    if (action && !action->isHidden() && action->pointInside(touch->locationInView(action), nullptr)) return;
    // The point is converted to the bar's own coordinates first, as pointInside expects. A touch
    // outside the bar leaves it showing.
    if (view->pointInside(touch->locationInView(view), nullptr)) dismiss();
}
