#pragma once

#include <memory>
#include <string>

#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"

// The underline input controller of the Material-style text field kit: made for one text input
// and holding its placeholder text and look. Every setting is kept here and, when the text input
// is a FloatingPlaceholderTextField, given to it at once; another text field only takes the
// placeholder text. The controller keeps its text input alive.
//
// Main thread only.
class UnderlineInputController {
public:
    explicit UnderlineInputController(std::shared_ptr<UITextField> textInput);

    const std::shared_ptr<UITextField>& textInput() const { return textInput_; }

    // The text input's placeholder.
    std::string placeholderText() const;
    void setPlaceholderText(std::string text);

    std::shared_ptr<UIColor> floatingPlaceholderActiveColor() const {
        return look_.floatingPlaceholderActiveColor;
    }
    void setFloatingPlaceholderActiveColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> floatingPlaceholderNormalColor() const {
        return look_.floatingPlaceholderNormalColor;
    }
    void setFloatingPlaceholderNormalColor(std::shared_ptr<UIColor> color);
    double floatingPlaceholderScale() const { return look_.floatingPlaceholderScale; }
    void setFloatingPlaceholderScale(double scale);
    std::shared_ptr<UIFont> inlinePlaceholderFont() const { return look_.inlinePlaceholderFont; }
    void setInlinePlaceholderFont(std::shared_ptr<UIFont> font);
    std::shared_ptr<UIColor> inlinePlaceholderColor() const { return look_.inlinePlaceholderColor; }
    void setInlinePlaceholderColor(std::shared_ptr<UIColor> color);
    // When the field's own underline shows; Never leaves room for a line drawn by the page.
    UITextFieldViewMode underlineViewMode() const { return look_.underlineViewMode; }
    void setUnderlineViewMode(UITextFieldViewMode mode);

private:
    void apply();

    std::shared_ptr<UITextField> textInput_;
    FloatingPlaceholderTextField::Look look_;
};
