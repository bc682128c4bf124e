#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIGestureRecognizer.h"

// Begins once the finger has stayed down for the minimum duration (on the run loop's clock)
// without moving further than allowed; changes as it moves and ends when it lifts. Lifting
// or moving away earlier fails it.
class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    ~UILongPressGestureRecognizer() override;

    double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
    double allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(double points) { allowableMovement_ = points; }

    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesMoved(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;
    void touchesCancelled(const Touches& touches, const UIEvent* event) override;
    void reset() override;

private:
    void cancelTimer();

    double minimumPressDuration_ = 0.5;
    double allowableMovement_ = 10;
    CGPoint start_;
    RunLoop::TimerID timer_ = 0;
};
