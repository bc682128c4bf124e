/*
 * Carries touches from a window to gesture recognisers and the hit view, keeping one record per
 * touch in flight. A beginning touch creates the record, later phases look it up by touch
 * identity, and an ended or cancelled phase removes it. Recognisers run first and may call back,
 * through setState, into recognizerWillRecognize, which settles the contest and can cancel the
 * view's touches while delivery is still going on. Delivery therefore checks states again as it
 * goes.
 */
#include "platform/uikit/UIGestureEnvironment.h"

#include <algorithm>

#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/UIEvent.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

UIGestureEnvironment& UIGestureEnvironment::shared() {
    static UIGestureEnvironment environment;
    return environment;
}

bool UIGestureEnvironment::isActive(const UIGestureRecognizer& recognizer) {
    auto state = recognizer.state();
    return state == UIGestureRecognizerState::Possible || state == UIGestureRecognizerState::Began ||
           state == UIGestureRecognizerState::Changed;
}

// One delegate's consent is enough; a recogniser without a delegate gives none.
bool UIGestureEnvironment::simultaneous(UIGestureRecognizer& a, UIGestureRecognizer& b) {
    auto da = a.delegate();
    auto db = b.delegate();
    return (da && da->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(a, b)) ||
           (db && db->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(b, a));
}

void UIGestureEnvironment::begin(UIWindow& window, const std::shared_ptr<UITouch>& touch,
                                 const UIEvent& event) {
    auto sequence = std::make_shared<Sequence>();
    sequence->touch = touch;
    // If this is null, the loop below collects no recognisers and delivery skips the view, but the
    // touch is still recorded.
    sequence->view = window.hitTest(touch->locationInView(nullptr), &event);
    touch->setView(sequence->view);
    for (auto view = sequence->view; view; view = view->superview()) {
        const auto& recognizers = view->gestureRecognizers();
        for (auto it = recognizers.rbegin(); it != recognizers.rend(); ++it) {
            auto& recognizer = *it;
            if (!recognizer->isEnabled()) continue;
            // A recogniser left over from an earlier touch starts afresh.
            if (recognizer->state() != UIGestureRecognizerState::Possible) recognizer->reset();
            auto delegate = recognizer->delegate();
            if (delegate && !delegate->gestureRecognizerShouldReceiveTouch(*recognizer, touch)) continue;
            sequence->recognizers.push_back(recognizer);
        }
    }
    sequences_.push_back(sequence);
}

void UIGestureEnvironment::deliver(UIWindow& window, const UIEvent& event) {
    for (const auto& touch : event.allTouches()) {
        if (touch->phase() == UITouchPhase::Began) begin(window, touch, event);
        auto it = std::find_if(sequences_.begin(), sequences_.end(),
                               [&](const auto& sequence) { return sequence->touch == touch; });
        if (it == sequences_.end()) continue;
        // Shared ownership keeps the record usable after it is erased below, where its recogniser
        // list is still read.
        auto sequence = *it;
        UIResponder::Touches touches{touch};
        for (const auto& recognizer : std::vector(sequence->recognizers)) {
            // Checked per recogniser because one handled earlier in this loop may have just failed
            // or cancelled this one.
            if (!isActive(*recognizer)) continue;
            switch (touch->phase()) {
                case UITouchPhase::Began:
                    // Must come before touchesBegan, which may already call setState, and that
                    // consults the noted touches.
                    recognizer->noteTouches(touches);
                    recognizer->touchesBegan(touches, &event);
                    break;
                case UITouchPhase::Moved:
                case UITouchPhase::Stationary:
                    recognizer->touchesMoved(touches, &event);
                    break;
                case UITouchPhase::Ended:
                    recognizer->touchesEnded(touches, &event);
                    break;
                case UITouchPhase::Cancelled:
                    recognizer->touchesCancelled(touches, &event);
                    break;
            }
        }
        auto view = sequence->view;
        // Tested after the recognisers have run: if one recognises on the Ended phase and cancels
        // touches in its view, the view has just received touchesCancelled and must not receive
        // touchesEnded too.
        if (view && !sequence->viewCancelled) {
            switch (touch->phase()) {
                case UITouchPhase::Began:
                    sequence->viewBegan = true;
                    view->touchesBegan(touches, &event);
                    break;
                case UITouchPhase::Moved:
                case UITouchPhase::Stationary:
                    view->touchesMoved(touches, &event);
                    break;
                case UITouchPhase::Ended:
                    view->touchesEnded(touches, &event);
                    break;
                case UITouchPhase::Cancelled:
                    view->touchesCancelled(touches, &event);
                    break;
            }
        }
        if (touch->phase() == UITouchPhase::Ended || touch->phase() == UITouchPhase::Cancelled) {
            sequences_.erase(std::find(sequences_.begin(), sequences_.end(), sequence));
            // Recognisers report their final state until the next turn, then start afresh.
            for (const auto& recognizer : sequence->recognizers) {
                std::weak_ptr<UIGestureRecognizer> weak = recognizer;
                // A new touch may have reset the recogniser to Possible before this block runs;
                // the activity check then spares its fresh touches. The weak pointer lets the
                // recogniser be destroyed meanwhile.
                DispatchQueue::main().async([weak] {
                    auto recognizer = weak.lock();
                    if (recognizer && !isActive(*recognizer)) recognizer->reset();
                });
            }
        }
    }
}

void UIGestureEnvironment::recognizerWillRecognize(UIGestureRecognizer& recognizer) {
    for (const auto& sequence : std::vector(sequences_)) {
        auto& recognizers = sequence->recognizers;
        bool involved = std::any_of(recognizers.begin(), recognizers.end(),
                                    [&](const auto& r) { return r.get() == &recognizer; });
        if (!involved) continue;
        for (const auto& other : std::vector(recognizers)) {
            if (other.get() == &recognizer || !isActive(*other) || simultaneous(recognizer, *other)) continue;
            // Failing from Possible sends no actions, whereas a gesture already Began or Changed
            // tells its targets that it was cancelled.
            if (other->state() == UIGestureRecognizerState::Possible) {
                other->setState(UIGestureRecognizerState::Failed);
            } else {
                other->setState(UIGestureRecognizerState::Cancelled);
            }
        }
        if (recognizer.cancelsTouchesInView() && !sequence->viewCancelled) {
            // Set before the call so that a nested recognition does not cancel the view twice. A
            // view that has not had touchesBegan, as when recognition happens on the Began phase,
            // gets no cancellation either.
            sequence->viewCancelled = true;
            if (sequence->viewBegan && sequence->view) {
                sequence->view->touchesCancelled({sequence->touch}, nullptr);
            }
        }
    }
}
