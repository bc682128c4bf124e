#pragma once

#include <memory>

#include "app/elements/DAVOElement.h"

class UILabel;
class UISwitch;

// The checkbox element (type "checkbox"): a label and an on/off switch in a plain container,
// found by tag (1 label, 2 switch). The scripts read and set its Boolean value; every change
// the user makes calls the click function. The switch's selected flag remembers the last state
// reported to, or set by, the scripts.
//
// Main thread only.
class DAVOCheckbox : public DAVOElement {
public:
    static constexpr long kLabelTag = 1;
    static constexpr long kSwitchTag = 2;

    bool init() override;

    std::shared_ptr<UILabel> label() const;
    std::shared_ptr<UISwitch> switchView() const;

    bool answers(DAVOElementOperation operation) const override;
    // Shifted 22 points right and rounded down; under 200 wide the label folds away and the
    // switch moves to the left.
    void setLayoutWithX(double x, double y, double width, double height) override;
    void setText(const std::string& text) override;
    void setFontSize(double size) override;
    // Text reads as the platform reads it as a Boolean, numbers as true unless 0, anything else
    // as false. Calls no script function.
    bool setValue(const Value& value) override;
    bool getBooleanValue() override;
    // Disabled: half transparent, and the switch stops reacting.
    void setEnabled(bool enabled) override;

    // The switch's value-changed event.
    void switchChanged();
};
