#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIMenuItem.h"

class UIView;

// The process-wide edit menu. Headless: showing it records where and with which items; the
// driver's tapMenuItem is the user choosing an item. Main thread only.
class UIMenuController {
public:
    static UIMenuController& sharedMenuController();

    const std::vector<UIMenuItem>& menuItems() const { return menuItems_; }
    void setMenuItems(std::vector<UIMenuItem> items) { menuItems_ = std::move(items); }
    // The rectangle the menu points at, in the coordinates of the view.
    void setTargetRect(const CGRect& rect, const std::shared_ptr<UIView>& view);
    CGRect targetRect() const { return targetRect_; }
    std::shared_ptr<UIView> targetView() const { return targetView_.lock(); }
    bool isMenuVisible() const { return visible_; }
    void setMenuVisible(bool visible, bool animated);
    // How many times the menu was asked to show, also while it was shown.
    int showCount() const { return showCount_; }

    // A hidden menu without items (tests).
    void reset();

private:
    std::vector<UIMenuItem> menuItems_;
    CGRect targetRect_;
    std::weak_ptr<UIView> targetView_;
    bool visible_ = false;
    int showCount_ = 0;
};
