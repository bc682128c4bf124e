/*
 * Models one touch and keeps a process-wide set of the touches that exist now. The constructor
 * enters the touch's address and the destructor removes it, both under one mutex, so that
 * fromObject can recognise an untyped object by its address alone. Locations are stored in window
 * coordinates and converted on request.
 */
#include "platform/uikit/UITouch.h"

#include <mutex>
#include <unordered_set>

#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Addresses of the touches alive now: a notification object carries no type of its own.
std::mutex& liveTouchesMutex() {
    static auto* mutex = new std::mutex();  // touches released at exit still lock it
    return *mutex;
}
// Read or change this only while holding liveTouchesMutex.
std::unordered_set<const void*>& liveTouches() {
    static auto* touches = new std::unordered_set<const void*>();  // lives for the process
    return *touches;
}
}  // namespace

UITouch::UITouch(const std::shared_ptr<UIWindow>& window, CGPoint locationInWindow, unsigned tapCount,
                 double timestamp)
    : window_(window),
      location_(locationInWindow),
      previousLocation_(locationInWindow),
      tapCount_(tapCount),
      timestamp_(timestamp) {
    // Both locations start equal, so a touch that has not moved shows no movement.
    std::lock_guard lock(liveTouchesMutex());
    liveTouches().insert(static_cast<const void*>(this));
}

UITouch::~UITouch() {
    std::lock_guard lock(liveTouchesMutex());
    liveTouches().erase(static_cast<const void*>(this));
}

std::shared_ptr<UITouch> UITouch::fromObject(const std::shared_ptr<void>& object) {
    if (!object) return nullptr;
    std::lock_guard lock(liveTouchesMutex());
    // The address is looked up before the cast, since a shared pointer to void cannot say what it
    // points to.
    if (!liveTouches().count(object.get())) return nullptr;
    return std::static_pointer_cast<UITouch>(object);
}

CGPoint UITouch::locationInView(const std::shared_ptr<UIView>& view) const {
    auto window = window_.lock();
    // Without a view or a living window the stored window coordinates are returned unconverted.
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
    // Saved before it is overwritten: a move from (10, 10) to (10, 40) leaves (10, 10) as the
    // previous location.
    previousLocation_ = location_;
    location_ = locationInWindow;
    phase_ = UITouchPhase::Moved;
    timestamp_ = timestamp;
}
