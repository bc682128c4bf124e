/*
 * Builds a labelled on/off switch for scripts from a container view with a label and a UISwitch
 * inside. The parts are not stored but looked up by tag in the container. The switch's selected
 * flag serves as memory of the last state the element knows: setValue writes it along with the on
 * state, and switchChanged compares the two to decide whether the script's click function is due.
 */
#include "app/elements/DAVOCheckbox.h"

#include <cmath>

#include "app/elements/DAVOContainer.h"
#include "app/elements/ElementStyle.h"
#include "app/elements/SinglePrecision.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringBoolValue.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISwitch.h"

TALLYVANE_REGISTER_CLASS(DAVOCheckbox);

namespace {
// Below this width the label has no room.
constexpr double kLabelRoomWidth = 200;
constexpr double kOffsetX = 22;

// Strings go through NSStringBoolValue, numbers count as true unless zero (0.5 is true), and null
// or any other kind is false.
bool booleanOf(const Value& value) {
    if (value.isString()) return NSStringBoolValue(value.asString());
    if (value.isBool()) return value.asBool();
    if (value.isNumber()) return value.asDouble() != 0;
    return false;
}
}  // namespace

bool DAVOCheckbox::init() {
    auto container = std::make_shared<UIView>(CGRect());
    auto label = std::make_shared<UILabel>(CGRect(0, 13, 200, 25));
    label->setTag(kLabelTag);
    auto toggle = std::make_shared<UISwitch>(CGRect(210, 13, 100, 25));
    toggle->setTag(kSwitchTag);
    // Weak, because the element holds the container, which holds the switch and this closure.
    std::weak_ptr<DAVOCheckbox> weak = std::static_pointer_cast<DAVOCheckbox>(shared_from_this());
    toggle->addTarget(
        weak,
        [weak] {
            if (auto checkbox = weak.lock()) checkbox->switchChanged();
        },
        UIControlEventValueChanged);
    container->addSubview(label);
    container->addSubview(toggle);
    setView(container);
    return true;
}

// Null before init has set the view. A further subview must not take either tag, or the lookup
// could return it and the cast would fail.
std::shared_ptr<UILabel> DAVOCheckbox::label() const {
    return view() ? std::dynamic_pointer_cast<UILabel>(view()->viewWithTag(kLabelTag)) : nullptr;
}

std::shared_ptr<UISwitch> DAVOCheckbox::switchView() const {
    return view() ? std::dynamic_pointer_cast<UISwitch>(view()->viewWithTag(kSwitchTag)) : nullptr;
}

bool DAVOCheckbox::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::SetText:
        case DAVOElementOperation::SetFontSize:
        case DAVOElementOperation::SetValue:
        case DAVOElementOperation::GetBooleanValue:
        case DAVOElementOperation::SetEnabled:
            return true;
        default:
            return DAVOElement::answers(operation);
    }
}

void DAVOCheckbox::setLayoutWithX(double x, double y, double width, double height) {
    if (view()) {
        // Every x is shifted by 22, so a layout at x 10 places the container at 32; y is not
        // shifted.
        view()->setFrame(CGRect(flooredSinglePrecision(x + kOffsetX), flooredSinglePrecision(y),
                                flooredSinglePrecision(width), flooredSinglePrecision(height)));
        // A width of exactly 200 leaves both parts alone; at 199 the label gets zero width and the
        // switch moves to x 10, y 0.
        if (width < kLabelRoomWidth) {
            if (auto text = label()) text->setFrame(CGRect(0, 13, 0, 25));
            if (auto toggle = switchView()) toggle->setFrame(CGRect(10, 0, 0, 25));
        }
    }
    // Comes after the frame change, so the container works from the new frame.
    if (auto container = rootContainer()) container->propagateContentViewFrameUpdate();
}

void DAVOCheckbox::setText(const std::string& text) {
    if (auto shown = label()) shown->setText(text);
}

void DAVOCheckbox::setFontSize(double size) {
    auto shown = label();
    if (!shown) return;
    if (auto font = ElementStyle::callShared(&ElementStyle::appFontRegularOfSize, size)) shown->setFont(font);
}

bool DAVOCheckbox::setValue(const Value& value) {
    auto toggle = switchView();
    if (!toggle) return false;
    bool on = booleanOf(value);
    toggle->setOn(on, true);
    // Keeps the flag level with the on state, so a change event for a value set here finds no
    // difference and calls no script.
    toggle->setSelected(on);
    return true;
}

bool DAVOCheckbox::getBooleanValue() {
    auto toggle = switchView();
    return toggle && toggle->isOn();
}

void DAVOCheckbox::setEnabled(bool enabled) {
    if (!view()) return;
    // The alpha sits on the container and so dims the label too; only the switch needs disabling.
    view()->setAlpha(enabled ? 1.0 : 0.5);
    if (auto toggle = switchView()) toggle->setEnabled(enabled);
}

void DAVOCheckbox::switchChanged() {
    auto toggle = switchView();
    if (!toggle) return;
    // After setValue(true), on and selected are both true. A tap to off makes them differ, so
    // selected becomes false and the script is called once; a repeated event with the same state
    // does nothing. The flag is updated before the call, so a setValue made by the script's
    // function is not overwritten afterwards.
    if (toggle->isOn() && !toggle->isSelected()) {
        toggle->setSelected(true);
        callOnClickHandler();
    } else if (!toggle->isOn() && toggle->isSelected()) {
        toggle->setSelected(false);
        callOnClickHandler();
    }
}
