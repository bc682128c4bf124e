/*
 * Turns a finger lifted inside the button into a choice of its item on the tab bar.
 */
#include "platform/uikit/UITabBarButton.h"

#include "platform/uikit/UITabBar.h"
#include "platform/uikit/UITabBarItem.h"
#include "platform/uikit/UITouch.h"

// The item must not be null, as its title is read here. The bar is held weakly because it owns
// this button as a subview.
UITabBarButton::UITabBarButton(const std::shared_ptr<UITabBar>& tabBar, std::shared_ptr<UITabBarItem> item)
    : tabBar_(tabBar), item_(std::move(item)) {
    setAccessibilityLabel(item_->title());
}

void UITabBarButton::touchesEnded(const Touches& touches, const UIEvent*) {
    if (touches.empty() || !item_->isEnabled()) return;
    // A finger that slides off the item before lifting chooses nothing.
    auto self = sharedFromThis<UIView>();
    if (!pointInside(touches.front()->locationInView(self), nullptr)) return;
    if (auto tabBar = tabBar_.lock()) tabBar->userSelectedItem(item_);
}

std::optional<std::string> UITabBarButton::viewTreeDumpText() const {
    return item_->title();
}
