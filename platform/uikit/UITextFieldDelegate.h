/*
 * Declares the questions and notices a text field sends its delegate around editing. The defaults
 * answer true or do nothing, so an implementer overrides only what it needs; a false answer stops
 * the step before the field changes its state.
 */
#pragma once

#include <string>

#include "platform/foundation/NSRange.h"

class UITextField;

class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;

    virtual bool textFieldShouldBeginEditing(UITextField& textField) { return true; }
    virtual void textFieldDidBeginEditing(UITextField& textField) {}
    virtual bool textFieldShouldEndEditing(UITextField& textField) { return true; }
    virtual void textFieldDidEndEditing(UITextField& textField) {}
    // Every change the user makes (typing, deleting, pasting, composing); false refuses it.
    virtual bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                        const std::string& string) {
        return true;
    }
    virtual bool textFieldShouldReturn(UITextField& textField) { return true; }
};
