#pragma once

#include "platform/uikit/UIWindow.h"

// The app's window: keeps the boot splash in front of every view added to it later.
class BootSplashAwareUIWindow : public UIWindow {
public:
    using UIWindow::UIWindow;

    void didAddSubview(const std::shared_ptr<UIView>& subview) override;
};
