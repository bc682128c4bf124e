#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class UIEvent;
class UIViewController;

using UIWindowLevel = double;
inline constexpr UIWindowLevel UIWindowLevelNormal = 0;
inline constexpr UIWindowLevel UIWindowLevelStatusBar = 1000;
inline constexpr UIWindowLevel UIWindowLevelAlert = 2000;

// The root of a view tree on screen. A window starts hidden; makeKeyAndVisible shows it and
// gives its controllers their appearance calls. Touches enter through sendEvent.
class UIWindow : public UIView {
public:
    // Covers the main screen.
    UIWindow();
    explicit UIWindow(const CGRect& frame);

    std::shared_ptr<UIViewController> rootViewController() const { return rootViewController_; }
    // The controller's view fills the window and follows its size.
    void setRootViewController(std::shared_ptr<UIViewController> controller);
    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    UIWindowLevel windowLevel() const { return windowLevel_; }
    void setWindowLevel(UIWindowLevel level) { windowLevel_ = level; }

    void setHidden(bool hidden) override;
    std::shared_ptr<UIWindow> window() const override;
    std::shared_ptr<UIResponder> nextResponder() const override;

    // Hit-tests each touch, offers it to the gesture recognisers of the view and its ancestors
    // and delivers it to the view.
    virtual void sendEvent(const UIEvent& event);

    std::shared_ptr<UIResponder> firstResponder() const { return firstResponder_.lock(); }
    // Bookkeeping for UIResponder; use becomeFirstResponder / resignFirstResponder. The input
    // accessory host hears of each change.
    void setFirstResponder(const std::shared_ptr<UIResponder>& responder);

protected:
    UIEdgeInsets baseSafeAreaInsets() const override;

private:
    std::shared_ptr<UIViewController> rootViewController_;
    UIWindowLevel windowLevel_ = UIWindowLevelNormal;
    std::weak_ptr<UIResponder> firstResponder_;
};
