#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSObject.h"

class UIView;
class UIWindow;

enum class UITouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen, from touch-down to lift. Made by the touch driver; the window
// fills in the view it landed on.
class UITouch : public NSObject {
public:
    UITouch(const std::shared_ptr<UIWindow>& window, CGPoint locationInWindow, unsigned tapCount,
            double timestamp);
    ~UITouch() override;

    // The object of a notification, when it is a touch that still exists; else null. Lets an
    // observer tell a touch apart from any other sender without trusting the poster.
    static std::shared_ptr<UITouch> fromObject(const std::shared_ptr<void>& object);

    std::shared_ptr<UIWindow> window() const { return window_.lock(); }
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    UITouchPhase phase() const { return phase_; }
    unsigned tapCount() const { return tapCount_; }
    double timestamp() const { return timestamp_; }
    // In the view's coordinates; a null view means the window's.
    CGPoint locationInView(const std::shared_ptr<UIView>& view) const;
    CGPoint previousLocationInView(const std::shared_ptr<UIView>& view) const;

    // The driver's side.
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }
    void setPhase(UITouchPhase phase, double timestamp);
    void moveTo(CGPoint locationInWindow, double timestamp);

private:
    std::weak_ptr<UIWindow> window_;
    std::weak_ptr<UIView> view_;
    CGPoint location_;
    CGPoint previousLocation_;
    UITouchPhase phase_ = UITouchPhase::Began;
    unsigned tapCount_;
    double timestamp_;
};
