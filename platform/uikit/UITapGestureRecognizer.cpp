/*
 * Follows the first touch of each batch from where it went down. Wandering too far fails the
 * recognizer at once, and lifting while it is still possible settles the result by tap count.
 */
#include "platform/uikit/UITapGestureRecognizer.h"

#include <cmath>

#include "platform/uikit/UITouch.h"

namespace {
// How far a finger may wander before a tap is no longer one.
constexpr double allowableMovement = 10;
}  // namespace

void UITapGestureRecognizer::touchesBegan(const Touches& touches, const UIEvent*) {
    if (!touches.empty()) start_ = touches.front()->locationInView(nullptr);
}

void UITapGestureRecognizer::touchesMoved(const Touches& touches, const UIEvent*) {
    if (state() != UIGestureRecognizerState::Possible || touches.empty()) return;
    CGPoint p = touches.front()->locationInView(nullptr);
    // Distance is measured in a straight line: 6 across and 8 down makes exactly 10 and still
    // passes, while 6 and 9 fails.
    if (std::hypot(p.x - start_.x, p.y - start_.y) > allowableMovement)
        setState(UIGestureRecognizerState::Failed);
}

void UITapGestureRecognizer::touchesEnded(const Touches& touches, const UIEvent*) {
    if (state() != UIGestureRecognizerState::Possible || touches.empty()) return;
    bool counted = touches.front()->tapCount() == numberOfTapsRequired_;
    setState(counted ? UIGestureRecognizerState::Ended : UIGestureRecognizerState::Failed);
}
