/*
 * Gives a gesture recogniser's delegate three yes-or-no questions with ready answers: beginning
 * and receiving a touch are allowed, recognising alongside another recogniser is refused. A
 * subclass overrides just the answers it wants to change.
 */
#pragma once

#include <memory>

class UIGestureRecognizer;
class UITouch;

class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;

    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) { return true; }
    // Asked for each touch that lands in the recogniser's view or below it.
    virtual bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer,
                                                     const std::shared_ptr<UITouch>& touch) {
        return true;
    }
    virtual bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        UIGestureRecognizer& recognizer, UIGestureRecognizer& other) {
        return false;
    }
};
