#pragma once

#include <functional>
#include <memory>

#include "platform/coregraphics/CGGeometry.h"

// Capture's two floating buttons over the main tab bar: the receipt scan button and the GPS
// button. The shell's tab bar controller holds them and implements this; the distance commands
// and the inbox's receipt scan card find it on the main tab bar.
class CaptureFloatingButtons {
public:
    virtual ~CaptureFloatingButtons() = default;

    // Shows (true) or hides the floating scan button.
    virtual void updateCapturelyFABVisibility(bool visible) = 0;
    // Flies the floating scan button to the point over the duration, then hides it or not, puts
    // its frame back or not, and runs the block.
    virtual void animateFABForCapturelyInboxTaskToPoint(CGPoint point, double duration, bool shouldHideFAB,
                                                        bool shouldResetFAB, std::function<void()> block) = 0;
    // Shows (true) or hides the GPS button.
    virtual void setGPSFABVisibility(bool visible) = 0;

    // The buttons of the main tab bar (ViewManager's getTabBarController); nothing while there
    // is none.
    static std::shared_ptr<CaptureFloatingButtons> ofMainTabBar();
};
