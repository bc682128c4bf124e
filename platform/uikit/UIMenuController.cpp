/*
 * Rebuilds the menu's window on each visibility change: setMenuVisible records the flag, then
 * layOut drops the old window and, if visible, builds a new one from the stored items and target.
 * Changes to those show up only at the next such call. A tapped button comes back through choose,
 * which hides the menu before sending the action along the chain.
 */
#include "platform/uikit/UIMenuController.h"

#include <algorithm>

#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// In front of the keyboard's accessory window, which is in front of every window of the app.
constexpr UIWindowLevel kMenuWindowLevel = 10000002;
constexpr double kItemHeight = 36;
constexpr double kItemPadding = 12;
// Between the menu and the rectangle it points at.
constexpr double kGap = 8;
}  // namespace

UIMenuController& UIMenuController::sharedMenuController() {
    static UIMenuController controller;
    return controller;
}

void UIMenuController::setTargetRect(const CGRect& rect, const std::shared_ptr<UIView>& view) {
    targetRect_ = rect;
    targetView_ = view;
}

void UIMenuController::setMenuVisible(bool visible, bool) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (visible) ++showCount_;
    visible_ = visible;
    layOut();
}

std::shared_ptr<UIResponder> UIMenuController::chainStart() const {
    if (auto focused = UIApplication::sharedApplication().focusedResponder()) return focused;
    return targetView();
}

void UIMenuController::layOut() {
    if (window_) window_->setHidden(true);
    window_.reset();  // leaves the application's windows
    if (!visible_) return;
    auto start = chainStart();
    if (!start) return;
    auto row = std::make_shared<UIView>();
    row->setBackgroundColor(UIColor::colorWithWhite(0.15, 0.95));
    row->layer()->setCornerRadius(8);
    row->setClipsToBounds(true);
    double width = 0;
    for (const auto& item : menuItems_) {
        if (!start->targetForAction(item.action, nullptr)) continue;
        // The button's handler owns a copy, since the item lives in menuItems_, which can be
        // replaced while the button exists.
        std::string action = item.action;
        auto button =
            UIButton::buttonWithTitle(item.title, [action] { sharedMenuController().choose(action); });
        button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        double itemWidth = button->intrinsicContentSize().width + 2 * kItemPadding;
        button->setFrame(CGRect(width, 0, itemWidth, kItemHeight));
        row->addSubview(button);
        width += itemWidth;
    }
    // With no item to show there is no window, though visible_ stays true.
    if (width == 0) return;
    row->setFrame(CGRect(0, 0, width, kItemHeight));

    // Centred on the target rectangle, kept on the screen.
    CGRect screen = UIScreen::mainScreen().bounds();
    CGRect target = targetRect_;
    if (auto view = targetView()) {
        // Converting to no view gives window coordinates. Adding the window's origin makes them
        // screen coordinates, in which the menu's own window is placed: 20 in a window that starts
        // at 100 becomes 120.
        target = view->convertRectToView(targetRect_, nullptr);
        if (auto window = view->window())
            target.origin = {target.minX() + window->frame().minX(), target.minY() + window->frame().minY()};
    }
    double top = UIScreen::mainScreen().safeAreaInsets().top;
    double y = target.minY() - kGap - kItemHeight;
    // With a top inset of 20 and a target from 50 to 70, the place above would be 50 - 8 - 36 = 6,
    // which is too high, so the menu goes below at 78.
    if (y < top) y = target.maxY() + kGap;
    y = std::clamp(y, 0.0, std::max(0.0, screen.height() - kItemHeight));
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    // A row wider than the screen starts at 0.
    double x = std::clamp(target.midX() - width / 2, 0.0, std::max(0.0, screen.width() - width));

    window_ = std::make_shared<UIWindow>(CGRect(x, y, width, kItemHeight));
    window_->setWindowLevel(kMenuWindowLevel);
    window_->addSubview(row);
    window_->setHidden(false);  // among the application's windows, never key
    window_->layoutIfNeeded();
}

void UIMenuController::choose(const std::string& action) {
    auto start = chainStart();
    // The button tapped is still sending its actions: its window goes at the next turn.
    DispatchQueue::main().async([shown = window_] {});
    setMenuVisible(false, true);
    // Sent after hiding, so an action that shows the menu again is not undone by this call.
    auto target = start ? start->targetForAction(action, nullptr) : nullptr;
    if (target) target->performAction(action, nullptr);
}

void UIMenuController::touchBegan(const UIWindow& window) {
    if (visible_ && window_.get() != &window) setMenuVisible(false, false);
}

void UIMenuController::reset() {
    // The window is hidden before the assignment drops it. The assignment also sets the show count
    // back to 0.
    if (window_) window_->setHidden(true);
    *this = UIMenuController();
}
