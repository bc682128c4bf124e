#pragma once

#include "platform/uikit/UIGestureRecognizer.h"

// Recognised when the finger lifts near where it went down, on the required tap count.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    unsigned numberOfTapsRequired() const { return numberOfTapsRequired_; }
    void setNumberOfTapsRequired(unsigned taps) { numberOfTapsRequired_ = taps; }

    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesMoved(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;

private:
    unsigned numberOfTapsRequired_ = 1;
    CGPoint start_;
};
