#include "platform/uikit/UITouch.h"

#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

UITouch::UITouch(const std::shared_ptr<UIWindow>& window, CGPoint locationInWindow, unsigned tapCount,
                 double timestamp)
    : window_(window),
      location_(locationInWindow),
      previousLocation_(locationInWindow),
      tapCount_(tapCount),
      timestamp_(timestamp) {}

CGPoint UITouch::locationInView(const std::shared_ptr<UIView>& view) const {
    auto window = window_.lock();
    if (!view || !window) return location_;
    return view->convertPointFromView(location_, window);
}

CGPoint UITouch::previousLocationInView(const std::shared_ptr<UIView>& view) const {
    auto window = window_.lock();
    if (!view || !window) return previousLocation_;
    return view->convertPointFromView(previousLocation_, window);
}

void UITouch::setPhase(UITouchPhase phase, double timestamp) {
    phase_ = phase;
    timestamp_ = timestamp;
}

void UITouch::moveTo(CGPoint locationInWindow, double timestamp) {
    previousLocation_ = location_;
    location_ = locationInWindow;
    phase_ = UITouchPhase::Moved;
    timestamp_ = timestamp;
}
