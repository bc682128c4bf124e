#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIMenuItem.h"

class UIResponder;
class UIView;
class UIWindow;

// The process-wide edit menu. Shown, it lays its items out as a row of buttons titled as the
// items, in a window of its own in front of the app's windows (and of the keyboard's), over the
// target rectangle, or under it where there is no room above; a finger and the dumps reach them
// there. Only the items some responder can perform are shown, asked along the chain from the
// first responder, or from the target view while nothing is first responder. A tap on an item
// hides the menu and sends its action to the first object along that chain that can perform it;
// a touch anywhere else hides it.
// Main thread only.
class UIMenuController {
public:
    static UIMenuController& sharedMenuController();

    // Taken when the menu is next shown.
    const std::vector<UIMenuItem>& menuItems() const { return menuItems_; }
    void setMenuItems(std::vector<UIMenuItem> items) { menuItems_ = std::move(items); }
    // The rectangle the menu points at, in the coordinates of the view.
    void setTargetRect(const CGRect& rect, const std::shared_ptr<UIView>& view);
    CGRect targetRect() const { return targetRect_; }
    std::shared_ptr<UIView> targetView() const { return targetView_.lock(); }
    bool isMenuVisible() const { return visible_; }
    // Showing lays the items out afresh, also while shown.
    void setMenuVisible(bool visible, bool animated);
    // How many times the menu was asked to show, also while it was shown.
    int showCount() const { return showCount_; }
    // The window the shown menu is in; none while it is hidden or shows no item.
    std::shared_ptr<UIWindow> window() const { return window_; }

    // A finger went down in the window: anywhere but on the menu, the menu hides, as on a device
    // (a touch that shows it again does so as it is delivered).
    void touchBegan(const UIWindow& window);

    // A hidden menu without items (tests).
    void reset();

private:
    // Where the chain that answers the items starts.
    std::shared_ptr<UIResponder> chainStart() const;
    void layOut();
    void choose(const std::string& action);

    std::vector<UIMenuItem> menuItems_;
    CGRect targetRect_;
    std::weak_ptr<UIView> targetView_;
    bool visible_ = false;
    int showCount_ = 0;
    std::shared_ptr<UIWindow> window_;
};
