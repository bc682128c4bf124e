#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSObject.h"

class UIEvent;
class UIGestureRecognizerDelegate;
class UITouch;
class UIView;

enum class UIGestureRecognizerState {
    Possible,
    Began,
    Changed,
    Ended,
    Cancelled,
    Failed,
    Recognized = Ended
};

// Recognises a gesture in the touches that land in its view or below it, and sends its
// actions when its state becomes Began, Changed, Ended (recognised) or Cancelled. Of the
// recognisers that see one touch, the one in the deepest view wins, and on one view the one
// added last; the others fail unless a delegate lets them recognise simultaneously.
//
// Subclasses implement the touches… calls and move the state with setState. Main thread only.
class UIGestureRecognizer : public NSObject, public std::enable_shared_from_this<UIGestureRecognizer> {
public:
    using Action = std::function<void(const std::shared_ptr<UIGestureRecognizer>& sender)>;
    using Touches = std::vector<std::shared_ptr<UITouch>>;

    UIGestureRecognizer() = default;
    ~UIGestureRecognizer() override;

    // The action runs while the target exists; an empty target means one that always does.
    void addTarget(std::weak_ptr<void> target, Action action);
    template <class T>
    void addTarget(const std::shared_ptr<T>& target,
                   void (T::*selector)(const std::shared_ptr<UIGestureRecognizer>&)) {
        std::weak_ptr<T> weak = target;
        addTarget(std::weak_ptr<void>(target),
                  [weak, selector](const std::shared_ptr<UIGestureRecognizer>& sender) {
                      if (auto object = weak.lock()) ((*object).*selector)(sender);
                  });
    }
    // Removes every action of the target; a null target removes all actions.
    void removeTarget(const void* target);

    UIGestureRecognizerState state() const { return state_; }
    // Moving to Began or Ended from Possible asks the delegate's gestureRecognizerShouldBegin
    // and may fail instead; the other recognisers of the touch fail as described above.
    void setState(UIGestureRecognizerState state);

    std::shared_ptr<UIView> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    // Recorded only: touches reach the view as they come, whatever these say.
    bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
    void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }
    bool delaysTouchesEnded() const { return delaysTouchesEnded_; }
    void setDelaysTouchesEnded(bool delays) { delaysTouchesEnded_ = delays; }
    std::shared_ptr<UIGestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIGestureRecognizerDelegate>& delegate) { delegate_ = delegate; }

    // Where the gesture's touch is, in the view's coordinates (window's for null).
    CGPoint locationInView(const std::shared_ptr<UIView>& view) const;
    std::size_t numberOfTouches() const { return touches_.size(); }

    virtual void touchesBegan(const Touches& touches, const UIEvent* event);
    virtual void touchesMoved(const Touches& touches, const UIEvent* event) {}
    virtual void touchesEnded(const Touches& touches, const UIEvent* event) {}
    virtual void touchesCancelled(const Touches& touches, const UIEvent* event);
    // Back to Possible once a gesture is over; subclasses clear their state here.
    virtual void reset();

    // Bookkeeping for UIView::addGestureRecognizer.
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }

protected:
    // The touches seen since the gesture began.
    const Touches& touches() const { return touches_; }

private:
    friend class UIGestureEnvironment;

    struct Target {
        std::weak_ptr<void> target;
        bool hasTarget;
        const void* address;
        Action action;
    };

    void sendActions();
    void noteTouches(const Touches& touches);

    UIGestureRecognizerState state_ = UIGestureRecognizerState::Possible;
    std::weak_ptr<UIView> view_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    bool delaysTouchesBegan_ = false;
    bool delaysTouchesEnded_ = true;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::vector<Target> targets_;
    Touches touches_;
};
