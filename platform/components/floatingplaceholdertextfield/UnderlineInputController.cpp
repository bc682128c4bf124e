/*
 * Keeps a full set of look settings for one text input and pushes the whole set to it after each
 * change. The look setters edit the controller's copy and then call apply(), which replaces the
 * field's look, including anything set on the field directly. The placeholder text is not stored
 * here: it is read from and written to the input itself.
 */
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"

UnderlineInputController::UnderlineInputController(std::shared_ptr<UITextField> textInput)
    : textInput_(std::move(textInput)) {
    // Gives the field the default look straight away, before any setter is called.
    apply();
}

std::string UnderlineInputController::placeholderText() const {
    return textInput_ ? textInput_->placeholder() : std::string();
}

void UnderlineInputController::setPlaceholderText(std::string text) {
    if (textInput_) textInput_->setPlaceholder(std::move(text));
}

void UnderlineInputController::setFloatingPlaceholderActiveColor(std::shared_ptr<UIColor> color) {
    look_.floatingPlaceholderActiveColor = std::move(color);
    apply();
}

void UnderlineInputController::setFloatingPlaceholderNormalColor(std::shared_ptr<UIColor> color) {
    look_.floatingPlaceholderNormalColor = std::move(color);
    apply();
}

void UnderlineInputController::setFloatingPlaceholderScale(double scale) {
    look_.floatingPlaceholderScale = scale;
    apply();
}

void UnderlineInputController::setInlinePlaceholderFont(std::shared_ptr<UIFont> font) {
    look_.inlinePlaceholderFont = std::move(font);
    apply();
}

void UnderlineInputController::setInlinePlaceholderColor(std::shared_ptr<UIColor> color) {
    look_.inlinePlaceholderColor = std::move(color);
    apply();
}

void UnderlineInputController::setUnderlineViewMode(UITextFieldViewMode mode) {
    look_.underlineViewMode = mode;
    apply();
}

void UnderlineInputController::apply() {
    // The cast gives null for a plain text field or no input; the settings then just stay in
    // look_.
    if (auto field = std::dynamic_pointer_cast<FloatingPlaceholderTextField>(textInput_))
        field->setLook(look_);
}
