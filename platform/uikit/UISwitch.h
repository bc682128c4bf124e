#pragma once

#include <memory>

#include "platform/uikit/UIControl.h"

class UIColor;

// Size every switch takes, in points.
inline constexpr CGSize UISwitchDefaultSize{51, 31};

// The on/off switch. Setting the state from code sends nothing; the user's toggle (a tap, or
// toggleAsUser on the driver's side) flips it and sends value-changed. A disabled switch does
// not move. Like a button, an enabled switch keeps its single taps from the tap recognisers of
// the views around it.
class UISwitch : public UIControl {
public:
    UISwitch() : UIControl(CGRect(CGPointZero, UISwitchDefaultSize)) {}
    explicit UISwitch(const CGRect& frame) : UIControl(CGRect(frame.origin, UISwitchDefaultSize)) {}

    CGSize intrinsicContentSize() const override { return UISwitchDefaultSize; }

    bool isOn() const { return on_; }
    void setOn(bool on) { on_ = on; }
    void setOn(bool on, bool animated) { on_ = on; }

    // The outline colour while off, and the fill while on; the system's own when none is set.
    std::shared_ptr<UIColor> tintColor() const { return tintColor_; }
    void setTintColor(std::shared_ptr<UIColor> color) { tintColor_ = std::move(color); }
    std::shared_ptr<UIColor> onTintColor() const { return onTintColor_; }
    void setOnTintColor(std::shared_ptr<UIColor> color) { onTintColor_ = std::move(color); }

    // The user flips the switch; false (and nothing changes) when it is disabled, hidden or takes
    // no touches.
    bool toggleAsUser();

    std::optional<std::string> viewTreeDumpText() const override { return on_ ? "on" : "off"; }

    void touchesBegan(const Touches& touches, const UIEvent* event) override;
    void touchesEnded(const Touches& touches, const UIEvent* event) override;
    void touchesCancelled(const Touches& touches, const UIEvent* event) override;
    bool keepsTouchFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const override {
        return keepsSingleTapFromAncestorRecognizer(recognizer);
    }

private:
    bool on_ = false;
    bool tracking_ = false;
    std::shared_ptr<UIColor> tintColor_;
    std::shared_ptr<UIColor> onTintColor_;
};
