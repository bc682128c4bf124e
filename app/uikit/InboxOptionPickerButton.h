#pragma once

#include <functional>
#include <memory>

#include "platform/uikit/UIButton.h"

class CAGradientLayer;
class MorphingIconButton;

// A field-like button showing the current choice of a list: a rounded, bordered box with a
// light vertical gradient, the choice as a one-line left-aligned title and a green caret at its
// trailing end. A tap anywhere on it, the caret included, runs `action`; the border turns green
// while it is pressed. Main thread only.
class InboxOptionPickerButton : public UIButton {
public:
    using Action = std::function<void()>;

    // A button with its caret. Make buttons only through make: the caret's tap handler needs
    // the button to be owned already.
    static std::shared_ptr<InboxOptionPickerButton> make(const CGRect& frame = CGRect());
    using UIButton::UIButton;

    const std::shared_ptr<MorphingIconButton>& caretIcon() const { return caretIcon_; }
    virtual const Action& action() const { return action_; }
    // Taps on the button and on the caret run the action current at the time of the tap.
    virtual void setAction(Action action);

    virtual void setUp();
    // The gradient beneath every other layer, over the current bounds.
    virtual void updateBackgroundGradient();
    // Green while highlighted.
    virtual void updateBorderColor();

    void layoutSubviews() override;
    void setHighlighted(bool highlighted) override;

private:
    void bindAction();

    std::shared_ptr<MorphingIconButton> caretIcon_;
    Action action_;
    std::shared_ptr<CAGradientLayer> backgroundGradient_;
};
