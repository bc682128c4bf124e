#pragma once

// The optional operations of elements that commands test one by one before they call them: an
// element answers an operation when its kind implements it (DAVOElement::answers).
enum class DAVOElementOperation {
    SetText,
    SetFontColor,
    SetFontSize,
    GetValue,
    SetValue,
    GetBooleanValue,
    SetBooleanValue,
    SetEnabled,
    SetBackgroundColor,
    AddOptionWithFakeElement,
    AddOption,
    AddDelimiterSeparatedOptions,
    PageHasNewFirstResponder,
    CanSetAsFirstResponder,
    SetAsFirstResponder,
    // Optional operations of the capability protocols.
    SetOnClickFontColor,
    SetFontWeight,
    SetBackgroundGradient,
    SetOnClickBackgroundGradient,
    SetBorderRadii,
    SetDisabledBackgroundColor,
    SetTextBehaviour,
    // The platform's text-input trait, and the image element's content mode.
    SetAutocorrectionType,
    SetImageMode,
};

// What the text-entry kinds (text view, text input) answer besides the base's: text, value,
// font, state, background, autocorrection and the keyboard focus.
inline bool isTextEntryOperation(DAVOElementOperation operation) {
    switch (operation) {
        case DAVOElementOperation::SetText:
        case DAVOElementOperation::SetFontColor:
        case DAVOElementOperation::SetFontSize:
        case DAVOElementOperation::GetValue:
        case DAVOElementOperation::SetValue:
        case DAVOElementOperation::SetEnabled:
        case DAVOElementOperation::SetBackgroundColor:
        case DAVOElementOperation::SetAutocorrectionType:
        case DAVOElementOperation::CanSetAsFirstResponder:
        case DAVOElementOperation::SetAsFirstResponder:
            return true;
        default:
            return false;
    }
}
