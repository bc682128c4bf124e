#pragma once

#include <memory>

#include "platform/uikit/UITextField.h"

class UIColor;
class UIFont;

// The Material-style text field: a text field whose placeholder sits inside it while it is
// empty and idle and floats above the text while it is edited or holds text, with an underline
// of its own. Its look is set through the UnderlineInputController made for it and is recorded
// state; text, the delegate's questions and the focus are the text field's own, so becoming
// first responder is refused when the delegate's should-begin answers NO.
//
// Shows the clear button while editing until told otherwise. Main thread only.
class FloatingPlaceholderTextField : public UITextField {
public:
    FloatingPlaceholderTextField();
    explicit FloatingPlaceholderTextField(const CGRect& frame);

    // The settings a controller gives the field; a colour or font left empty is the kit's own.
    struct Look {
        std::shared_ptr<UIColor> floatingPlaceholderActiveColor;
        std::shared_ptr<UIColor> floatingPlaceholderNormalColor;
        // Size of the floating placeholder against the inline one.
        double floatingPlaceholderScale = 0.75;
        std::shared_ptr<UIFont> inlinePlaceholderFont;
        std::shared_ptr<UIColor> inlinePlaceholderColor;
        UITextFieldViewMode underlineViewMode = UITextFieldViewMode::WhileEditing;
    };
    const Look& look() const { return look_; }
    void setLook(Look look) { look_ = std::move(look); }

    // What is shown now, following the editing state and the text.
    bool isPlaceholderFloating() const { return isEditing() || hasText(); }
    // The active colour while floating over an edited field, the normal one while floating
    // otherwise, the inline colour inside the field.
    std::shared_ptr<UIColor> placeholderColor() const;
    // The inline placeholder font, else the field's font; scaled by placeholderScale().
    std::shared_ptr<UIFont> placeholderFont() const;
    double placeholderScale() const { return isPlaceholderFloating() ? look_.floatingPlaceholderScale : 1.0; }
    bool isUnderlineShown() const;

private:
    Look look_;
};
