/*
 * Works out what the field shows from its recorded look, its editing state and its text. Nothing
 * is cached, so an answer holds for the moment it is asked.
 */
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"

FloatingPlaceholderTextField::FloatingPlaceholderTextField() {
    setClearButtonMode(UITextFieldViewMode::WhileEditing);
}

FloatingPlaceholderTextField::FloatingPlaceholderTextField(const CGRect& frame) : UITextField(frame) {
    setClearButtonMode(UITextFieldViewMode::WhileEditing);
}

std::shared_ptr<UIColor> FloatingPlaceholderTextField::placeholderColor() const {
    if (!isPlaceholderFloating()) return look_.inlinePlaceholderColor;
    // Floating without editing means the field holds text but is not being edited.
    return isEditing() ? look_.floatingPlaceholderActiveColor : look_.floatingPlaceholderNormalColor;
}

std::shared_ptr<UIFont> FloatingPlaceholderTextField::placeholderFont() const {
    // Returned unscaled; the caller applies placeholderScale().
    return look_.inlinePlaceholderFont ? look_.inlinePlaceholderFont : font();
}

bool FloatingPlaceholderTextField::isUnderlineShown() const {
    switch (look_.underlineViewMode) {
        case UITextFieldViewMode::Never:
            return false;
        case UITextFieldViewMode::WhileEditing:
            return isEditing();
        case UITextFieldViewMode::UnlessEditing:
            return !isEditing();
        case UITextFieldViewMode::Always:
            return true;
    }
    // Reached only by a value outside the enumerators, which counts as no underline.
    return false;
}
