/*
 * Carries out the behaviour shared by all elements: it passes layout, visibility and accessibility
 * values to the view, and runs the script functions stored on the element. View operations do
 * nothing while there is no view. A layout change goes on to the enclosing container, and a click
 * goes through the element manager before it reaches the script.
 */
#include "app/elements/DAVOElement.h"

#include <cmath>

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/elements/ElementStyle.h"
#include "app/elements/SinglePrecision.h"
#include "app/runtime/VAVIVE.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIView.h"

CGRect DAVOElement::drawableFrame() const {
    return view_ ? view_->frame() : CGRect();
}

void DAVOElement::setLayoutWithX(double x, double y, double width, double height) {
    if (!view_) return;
    // Single precision comes before the rounding down, and the order shows: 10.7 gives 10, but
    // 15.999999999 becomes 16 in single precision and stays 16.
    view_->setFrame(CGRect(flooredSinglePrecision(x), flooredSinglePrecision(y),
                           flooredSinglePrecision(width), flooredSinglePrecision(height)));
    // Must follow setFrame, since the container measures its children's frames.
    if (auto container = rootContainer()) container->propagateContentViewFrameUpdate();
}

void DAVOElement::setVisibility(bool visible) {
    if (view_) view_->setHidden(!visible);
}

void DAVOElement::setTestName(const std::string& name) {
    if (view_) view_->setAccessibilityLabel(name);
}

void DAVOElement::setTestValue(const std::string& value) {
    if (view_) view_->setAccessibilityValue(value);
}

void DAVOElement::destroy() {
    // The element keeps its view here; only the link to the superview is cut.
    if (view_) view_->removeFromSuperview();
}

namespace {
// Absent and null functions mean no call. The copy keeps the function alive while it runs, even
// when the script replaces it on the element.
void callUnlessNull(ScriptValue function, const std::vector<Value>& arguments) {
    if (VAVIVE::jsValueIsNull(function)) return;
    VAVIVE::callFunction(function, arguments);
}
}  // namespace

void DAVOElement::callOnClickHandler() {
    // Runs even when no click function is set, so other elements still learn of the lost focus.
    DAVOElementManager::instance().pageHasNewFirstResponder(nullptr);
    callUnlessNull(jsOnClickFunction_, {});
}

void DAVOElement::callOnClickHandler(const Value& value) {
    DAVOElementManager::instance().pageHasNewFirstResponder(nullptr);
    callUnlessNull(jsOnClickFunction_, {value});
}

void DAVOElement::callOnBlurHandler() {
    callUnlessNull(jsOnBlurFunction_, {});
}

void DAVOElement::callOnFieldChangedCallback() {
    callUnlessNull(fieldChangedCallback_, {});
}

void DAVOElement::setControlEnabledColor(const std::shared_ptr<UIView>& view, bool isEnabled) {
    if (!view) return;
    // The two states fall back separately: an element with only an enabled colour still takes the
    // palette's colour when disabled.
    auto color = isEnabled ? enabledBackgroundColor_ : disabledBackgroundColor_;
    if (!color) {
        color = ElementStyle::callShared(&ElementStyle::stateColor, isEnabled);
    }
    view->setBackgroundColor(color);
}

void DAVOElement::resignFirstResponder() {
    if (view_) view_->resignFirstResponder();
}
