#pragma once

#include <functional>
#include <memory>

#include "platform/uikit/CGGeometry.h"

class BaseViewController;

// The main tab bar of the signed-in page tree as the libraries below the shell see it; the
// shell's tab bar controller implements it. The page lookups find it by this interface.
class MainTabBar {
public:
    virtual ~MainTabBar() = default;

    // Shows the page's title and buttons in the bar when the tab bar is placed and the page's
    // tab is the selected one.
    virtual void updateTitleForPageOfSelectedTab(const std::shared_ptr<BaseViewController>& page) = 0;
    // Shows (true) or hides the floating scan button.
    virtual void updateCapturelyFABVisibility(bool visible) = 0;
    // Flies the floating scan button to the point over the duration, then hides it or not, puts
    // its frame back or not, and runs the block.
    virtual void animateFABForCapturelyInboxTaskToPoint(CGPoint point, double duration, bool shouldHideFAB,
                                                        bool shouldResetFAB, std::function<void()> block) = 0;
    // Shows (true) or hides the GPS button.
    virtual void setGPSFABVisibility(bool visible) = 0;
};
