/*
 * Lets the base class handle an added subview, then raises the splash again.
 */
#include "app/hybrid/BootSplashAwareUIWindow.h"

#include "app/hybrid/RCTBootSplash.h"

void BootSplashAwareUIWindow::didAddSubview(const std::shared_ptr<UIView>& subview) {
    UIWindow::didAddSubview(subview);
    RCTBootSplash::bringSubviewToFrontIfInitialized();
}
