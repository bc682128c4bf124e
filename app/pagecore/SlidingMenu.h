#pragma once

#include <memory>

class UIViewController;

// The side menu framing the signed-in page tree as the libraries below the shell see it; the
// shell's side-menu page implements it.
class SlidingMenu {
public:
    virtual ~SlidingMenu() = default;

    // The container's centre: the split view host.
    virtual std::shared_ptr<UIViewController> centreViewController() const = 0;
    virtual bool isLeftPanelOpen() const = 0;
    virtual void closeLeftPanel() = 0;
    // Restyles the menu after the title colours changed.
    virtual void applyMenuColours() = 0;
};
