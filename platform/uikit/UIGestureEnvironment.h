#pragma once

#include <memory>
#include <vector>

class UIEvent;
class UIGestureRecognizer;
class UITouch;
class UIView;
class UIWindow;

// Routes touches: each touch that begins is hit-tested once; the enabled recognisers of the
// view it landed on and of that view's ancestors (deepest first, on one view the last added
// first) that agree to receive it see it before the view does. When one of them begins or
// recognises, the others fail unless simultaneous recognition is allowed, and the view's own
// touches are cancelled if the recogniser cancels touches in its view.
class UIGestureEnvironment {
public:
    static UIGestureEnvironment& shared();

    void deliver(UIWindow& window, const UIEvent& event);
    // A recogniser is about to begin or recognise.
    void recognizerWillRecognize(UIGestureRecognizer& recognizer);
    // Forgets touches in flight (tests).
    void reset() { sequences_.clear(); }

private:
    struct Sequence {
        std::shared_ptr<UITouch> touch;
        std::shared_ptr<UIView> view;
        std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers;
        bool viewBegan = false;
        bool viewCancelled = false;
    };

    void begin(UIWindow& window, const std::shared_ptr<UITouch>& touch, const UIEvent& event);
    static bool isActive(const UIGestureRecognizer& recognizer);
    static bool simultaneous(UIGestureRecognizer& a, UIGestureRecognizer& b);

    std::vector<std::shared_ptr<Sequence>> sequences_;
};
