/*
 * Backs a script element with a StyledButton. init makes the button, hands it to the element as
 * its view and keeps only a weak pointer to it. From then on the styling setters reach it through
 * withButton, while text, image, value and simulated clicks lock the pointer themselves; a
 * completed tap travels the other way, into the element's click handler. Once the button is gone,
 * setters do nothing, simulateClick answers false and getValue answers null.
 */
#include "app/elements/DAVOButton.h"

#include <functional>

#include "app/elements/StyledButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(DAVOButton);

// The element must already be owned by a shared_ptr, because shared_from_this throws otherwise; a
// constructor therefore cannot call this. When the base refuses, no button is made.
bool DAVOButton::init() {
    if (!DAVOElement::init()) return false;
    auto made = StyledButton::button();
    setView(made);
    button_ = made;
    // The button keeps the tap closure and the element keeps the button, so a strong pointer in
    // the closure would form a cycle that never frees either.
    std::weak_ptr<DAVOElement> weak = shared_from_this();
    made->addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->callOnClickHandler();
        },
        UIControlEventTouchUpInside);
    return true;
}

// Claims the operations listed and leaves the rest to the base class, so an operation newly
// supported by the button needs a case here or it gets the base's answer.
bool DAVOButton::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::SetText:
        case DAVOElementOperation::SetFontColor:
        case DAVOElementOperation::SetFontSize:
        case DAVOElementOperation::GetValue:
        case DAVOElementOperation::SetEnabled:
        case DAVOElementOperation::SetBackgroundColor:
        case DAVOElementOperation::SetOnClickFontColor:
        case DAVOElementOperation::SetBackgroundGradient:
        case DAVOElementOperation::SetOnClickBackgroundGradient:
            return true;
        default:
            return DAVOElement::answers(operation);
    }
}

// Each styling operation goes to the button unchanged.
void DAVOButton::withButton(const std::function<void(StyledButton&)>& operation) const {
    // The locked pointer keeps the button alive for the whole operation. The operation runs before
    // this returns, which is why the setters can capture their parameters by reference.
    if (auto target = button()) operation(*target);
}

void DAVOButton::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    withButton([&](StyledButton& target) { target.setBorderWidth(width, std::move(color)); });
}
void DAVOButton::setBorderRadius(float radius) {
    withButton([&](StyledButton& target) { target.setBorderRadius(radius); });
}
void DAVOButton::setTextOverflow(int overflow) {
    withButton([&](StyledButton& target) { target.setTextOverflow(overflow); });
}
void DAVOButton::setTextMaxLines(int lines) {
    withButton([&](StyledButton& target) { target.setTextMaxLines(lines); });
}
void DAVOButton::setAnchor(int anchor) {
    withButton([&](StyledButton& target) { target.setAnchor(anchor); });
}
void DAVOButton::setPaddingTop(float top, float right, float bottom, float left) {
    withButton([&](StyledButton& target) { target.setPaddingTop(top, right, bottom, left); });
}
void DAVOButton::setBackgroundColor(std::shared_ptr<UIColor> color) {
    // Moving the color out is fine because withButton runs the operation at most once; a second
    // run would pass a null color.
    withButton([&](StyledButton& target) { target.setBackgroundColor(std::move(color)); });
}
void DAVOButton::setOnClickBackgroundColor(std::shared_ptr<UIColor> color) {
    withButton([&](StyledButton& target) { target.setOnClickBackgroundColor(std::move(color)); });
}
void DAVOButton::setBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                   std::shared_ptr<UIColor> endColor, int direction) {
    withButton([&](StyledButton& target) {
        target.setBackgroundGradientWithTopColor(std::move(topColor), std::move(endColor), direction);
    });
}
void DAVOButton::setOnClickBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                          std::shared_ptr<UIColor> endColor, int direction) {
    withButton([&](StyledButton& target) {
        target.setOnClickBackgroundGradientWithTopColor(std::move(topColor), std::move(endColor), direction);
    });
}
void DAVOButton::setFontColor(std::shared_ptr<UIColor> color) {
    withButton([&](StyledButton& target) { target.setFontColor(std::move(color)); });
}
void DAVOButton::setOnClickFontColor(std::shared_ptr<UIColor> color) {
    withButton([&](StyledButton& target) { target.setOnClickFontColor(std::move(color)); });
}
void DAVOButton::setFontSize(double size) {
    withButton([&](StyledButton& target) { target.setFontSize(size); });
}
void DAVOButton::setFontStyle(int style) {
    withButton([&](StyledButton& target) { target.setFontStyle(style); });
}
void DAVOButton::setMinWidth(double width) {
    withButton([&](StyledButton& target) { target.setMinWidth(width); });
}
void DAVOButton::setMaxWidth(double width) {
    withButton([&](StyledButton& target) { target.setMaxWidth(width); });
}
void DAVOButton::resizeAccordingToText() {
    withButton([&](StyledButton& target) { target.resizeAccordingToText(); });
}
void DAVOButton::setTextAlignment(int alignment) {
    withButton([&](StyledButton& target) { target.setTextAlignment(alignment); });
}
void DAVOButton::setEnabled(bool enabled) {
    withButton([&](StyledButton& target) { target.setEnabled(enabled); });
}

bool DAVOButton::simulateClick() {
    auto target = button();
    // False when there is no button, otherwise the button's own answer.
    return target && target->simulateClick();
}

void DAVOButton::setText(const std::string& text) {
    auto target = button();
    if (!target) return;
    target->setTitle(text, UIControlStateNormal);
    // Set even for an empty text, so that getValue can tell a title set to "" from one never set.
    hasTitle_ = true;
}

void DAVOButton::setImageWithPath(const std::string& path, const std::optional<std::string>& failImagePath) {
    if (auto target = button()) target->setImage(UIImage::imageNamed(path), UIControlStateNormal);
}

Value DAVOButton::getValue() {
    auto target = button();
    if (!target || !hasTitle_) return Value();
    return Value(target->titleForState(UIControlStateNormal));
}
