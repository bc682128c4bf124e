#pragma once

#include <optional>
#include <string>

#include "platform/foundation/NSRange.h"

// How the host's inner text inputs report editing to the text-input component.
class RCTBackedTextInputDelegate {
public:
    virtual ~RCTBackedTextInputDelegate() = default;

    virtual bool textInputShouldBeginEditing() = 0;
    virtual void textInputDidBeginEditing() = 0;
    virtual bool textInputShouldEndEditing() = 0;
    virtual void textInputDidEndEditing() = 0;
    virtual bool textInputShouldReturn() = 0;
    virtual void textInputDidReturn() = 0;
    virtual bool textInputShouldSubmitOnReturn() = 0;
    // The text to put in the range instead (none: refuse the change).
    virtual std::optional<std::string> textInputShouldChangeText(const std::string& text, NSRange range) = 0;
    virtual void textInputDidChange() = 0;
    virtual void textInputDidChangeSelection() = 0;
    virtual void textInputDidPaste(const std::string& type, const std::string& data) = 0;
};
