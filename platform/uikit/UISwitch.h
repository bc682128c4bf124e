#pragma once

#include "platform/uikit/UIControl.h"

// An on/off switch. Setting the state from code sends nothing; the user's flip (the driver
// call userToggle) changes it and sends the value-changed event, unless the switch is disabled
// or takes no touches.
class UISwitch : public UIControl {
public:
    using UIControl::UIControl;

    bool isOn() const { return on_; }
    // The animation is not simulated.
    void setOn(bool on, bool animated) { on_ = on; }
    void setOn(bool on) { setOn(on, false); }

    // Driver: the user flips the switch; answers whether it reacted.
    bool userToggle();

    std::optional<std::string> viewTreeDumpText() const override { return on_ ? "on" : "off"; }

private:
    bool on_ = false;
};
