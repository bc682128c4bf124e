/*
 * Gives a bar button its standard titles, its spoken label and its tap, which runs the stored
 * action only while the target it was set with is alive.
 */
#include "platform/uikit/UIBarButtonItem.h"

#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIKitThread.h"

UIBarButtonItem::UIBarButtonItem(UIBarButtonSystemItem systemItem) : systemItem_(systemItem) {
    switch (systemItem) {
        case UIBarButtonSystemItem::Done:
            title_ = "Done";
            style_ = UIBarButtonItemStyle::Done;
            break;
        case UIBarButtonSystemItem::Cancel:
            title_ = "Cancel";
            break;
        case UIBarButtonSystemItem::Edit:
            title_ = "Edit";
            break;
        case UIBarButtonSystemItem::Save:
            title_ = "Save";
            style_ = UIBarButtonItemStyle::Done;
            break;
        case UIBarButtonSystemItem::Close:
            title_ = "Close";
            break;
        // Add and the two spaces get no title and stay plain.
        default:
            break;
    }
}

std::string UIBarButtonItem::accessibilityLabel() const {
    if (!accessibilityLabel_.empty()) return accessibilityLabel_;
    // Without an image the title is returned even when empty, so the image is not dereferenced
    // when null.
    if (!title_.empty() || !image_) return title_;
    return image_->accessibilityIdentifier();
}

NSAttributes UIBarButtonItem::titleTextAttributesForState(UIControlState state) const {
    auto found = titleTextAttributes_.find(state);
    return found == titleTextAttributes_.end() ? NSAttributes() : found->second;
}

void UIBarButtonItem::setTarget(std::weak_ptr<void> target, Action action) {
    std::weak_ptr<void> none;
    // Ownership order tells a weak pointer that never had a target from one whose target has died;
    // expired() is true for both.
    hasTarget_ = target.owner_before(none) || none.owner_before(target);
    target_ = std::move(target);
    action_ = std::move(action);
}

bool UIBarButtonItem::fire() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!enabled_ || !action_) return false;
    if (hasTarget_ && target_.expired()) return false;
    // The copy keeps the running action alive if it calls setTarget on this item.
    auto action = action_;
    action(shared_from_this());
    return true;
}
