/*
 * Flips the switch when a touch that began while it was enabled ends inside it; a cancelled touch
 * changes nothing.
 */
#include "platform/uikit/UISwitch.h"

#include "platform/uikit/UITouch.h"

bool UISwitch::toggleAsUser() {
    if (!isEnabled() || !isUserInteractionEnabled() || isHidden()) return false;
    on_ = !on_;
    // Sent after the flip, so handlers read the new state.
    sendActionsForControlEvents(UIControlEventValueChanged);
    return true;
}

void UISwitch::touchesBegan(const Touches&, const UIEvent*) {
    tracking_ = isEnabled();
}

void UISwitch::touchesEnded(const Touches& touches, const UIEvent*) {
    if (!tracking_) return;
    tracking_ = false;
    auto self = sharedFromThis<UIView>();
    bool inside =
        !touches.empty() && touches.front() && pointInside(touches.front()->locationInView(self), nullptr);
    // Checks again, as the switch may have been disabled or hidden during the touch.
    if (inside) toggleAsUser();
}

void UISwitch::touchesCancelled(const Touches&, const UIEvent*) {
    tracking_ = false;
}
