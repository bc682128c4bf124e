/*
 * Turns touch callbacks and one run-loop timer into gesture states. A touch that begins records
 * its start point and arms the timer. From then on either the timer moves the state from Possible
 * to Began, or too much movement or a lift cancels it and fails the gesture.
 */
#include "platform/uikit/UILongPressGestureRecognizer.h"

#include <cmath>

#include "platform/uikit/UITouch.h"

UILongPressGestureRecognizer::~UILongPressGestureRecognizer() {
    cancelTimer();
}

void UILongPressGestureRecognizer::cancelTimer() {
    if (timer_) RunLoop::main().cancel(timer_);
    timer_ = 0;
}

void UILongPressGestureRecognizer::touchesBegan(const Touches& touches, const UIEvent*) {
    if (touches.empty() || state() != UIGestureRecognizerState::Possible) return;
    start_ = touches.front()->locationInView(nullptr);
    if (minimumPressDuration_ <= 0) {
        setState(UIGestureRecognizerState::Began);
        return;
    }
    // The timer holds only a weak reference, so a pending press does not keep the recognizer
    // alive. Members are touched only after the lock succeeds.
    std::weak_ptr<UIGestureRecognizer> weak = shared_from_this();
    // Another touch can begin while the state is still Possible. It restarts the wait, and the old
    // timer must go before its id is overwritten.
    cancelTimer();
    timer_ = RunLoop::main().after(minimumPressDuration_, [this, weak] {
        auto self = weak.lock();
        if (!self) return;
        timer_ = 0;
        if (state() == UIGestureRecognizerState::Possible) setState(UIGestureRecognizerState::Began);
    });
}

void UILongPressGestureRecognizer::touchesMoved(const Touches& touches, const UIEvent*) {
    if (touches.empty()) return;
    if (state() == UIGestureRecognizerState::Possible) {
        CGPoint p = touches.front()->locationInView(nullptr);
        // Distance is measured in a straight line from the start, and the limit itself is allowed:
        // with the default of 10, moving 6 across and 8 down gives exactly 10 and the press goes
        // on.
        if (std::hypot(p.x - start_.x, p.y - start_.y) > allowableMovement_) {
            cancelTimer();
            setState(UIGestureRecognizerState::Failed);
        }
    } else if (state() == UIGestureRecognizerState::Began || state() == UIGestureRecognizerState::Changed) {
        setState(UIGestureRecognizerState::Changed);
    }
}

void UILongPressGestureRecognizer::touchesEnded(const Touches&, const UIEvent*) {
    cancelTimer();
    if (state() == UIGestureRecognizerState::Possible) {
        setState(UIGestureRecognizerState::Failed);
    } else if (state() == UIGestureRecognizerState::Began || state() == UIGestureRecognizerState::Changed) {
        setState(UIGestureRecognizerState::Ended);
    }
}

void UILongPressGestureRecognizer::touchesCancelled(const Touches& touches, const UIEvent* event) {
    cancelTimer();
    UIGestureRecognizer::touchesCancelled(touches, event);
}

void UILongPressGestureRecognizer::reset() {
    cancelTimer();
    UIGestureRecognizer::reset();
}
