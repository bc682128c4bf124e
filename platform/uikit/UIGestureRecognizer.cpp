/*
 * Drives a recogniser's state and tells its targets about changes. Subclasses feed setState from
 * their touch handlers; a start from Possible must pass the enabled, delegate and touched-view
 * checks, then lets the gesture environment defeat rivals before the new state is stored and
 * actions are sent. The noted touches live until reset.
 */
#include "platform/uikit/UIGestureRecognizer.h"

#include <algorithm>

#include "platform/uikit/UIGestureEnvironment.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIView.h"

UIGestureRecognizer::~UIGestureRecognizer() = default;

void UIGestureRecognizer::addTarget(std::weak_ptr<void> target, Action action) {
    std::weak_ptr<void> none;
    // An empty weak_ptr and an expired one both report expired(); ownership order tells them
    // apart.
    bool hasTarget = target.owner_before(none) || none.owner_before(target);
    const void* address = hasTarget ? target.lock().get() : nullptr;
    targets_.push_back(Target{std::move(target), hasTarget, address, std::move(action)});
}

void UIGestureRecognizer::removeTarget(const void* target) {
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [&](const Target& t) { return !target || t.address == target; }),
                   targets_.end());
}

void UIGestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A Possible recogniser keeps its state here; setState fails it later if it tries to start
    // while disabled.
    if (!enabled &&
        (state_ == UIGestureRecognizerState::Began || state_ == UIGestureRecognizerState::Changed)) {
        setState(UIGestureRecognizerState::Cancelled);
    }
}

void UIGestureRecognizer::setState(UIGestureRecognizerState state) {
    UIKIT_ASSERT_MAIN_THREAD();
    bool starting = state_ == UIGestureRecognizerState::Possible &&
                    (state == UIGestureRecognizerState::Began || state == UIGestureRecognizerState::Ended);
    if (starting) {
        auto delegate = delegate_.lock();
        auto touched = touches_.empty() ? nullptr : touches_.back()->view();
        if (!enabled_ || (delegate && !delegate->gestureRecognizerShouldBegin(*this)) ||
            (touched && touched->keepsTouchFromAncestorRecognizer(*this))) {
            // Assigned directly, so a refused start sends no actions and leaves the rivals alone.
            state_ = UIGestureRecognizerState::Failed;
            return;
        }
        UIGestureEnvironment::shared().recognizerWillRecognize(*this);
    }
    state_ = state;
    if (state == UIGestureRecognizerState::Began || state == UIGestureRecognizerState::Changed ||
        state == UIGestureRecognizerState::Ended || state == UIGestureRecognizerState::Cancelled) {
        sendActions();
    }
}

void UIGestureRecognizer::sendActions() {
    // Needs the recogniser to be held by a shared_ptr, and keeps it alive through the actions. The
    // copied list lets an action add or remove targets during the loop.
    auto self = shared_from_this();
    auto targets = targets_;
    for (const auto& target : targets) {
        if (target.hasTarget && target.target.expired()) continue;
        if (target.action) target.action(self);
    }
}

CGPoint UIGestureRecognizer::locationInView(const std::shared_ptr<UIView>& view) const {
    if (touches_.empty()) return CGPoint();
    return touches_.back()->locationInView(view);
}

void UIGestureRecognizer::noteTouches(const Touches& touches) {
    for (const auto& touch : touches) {
        // Skips touches already noted, so numberOfTouches() counts a touch once.
        if (std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) touches_.push_back(touch);
    }
}

void UIGestureRecognizer::touchesBegan(const Touches& touches, const UIEvent*) {}

void UIGestureRecognizer::touchesCancelled(const Touches&, const UIEvent*) {
    if (state_ == UIGestureRecognizerState::Began || state_ == UIGestureRecognizerState::Changed) {
        setState(UIGestureRecognizerState::Cancelled);
    } else if (state_ == UIGestureRecognizerState::Possible) {
        setState(UIGestureRecognizerState::Failed);
    }
}

void UIGestureRecognizer::reset() {
    state_ = UIGestureRecognizerState::Possible;
    // Without this, touches of the finished gesture would still count in numberOfTouches() during
    // the next one.
    touches_.clear();
}
