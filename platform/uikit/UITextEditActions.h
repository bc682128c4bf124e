#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/NSRange.h"

class NSTextStorage;
class UITextEditingState;

// The standard edit actions of the text inputs ("cut:", "copy:", "paste:", "select:",
// "selectAll:") over an input's editing state; the text field and the text view answer their
// own canPerformAction and performAction with these.
class UITextEditActions {
public:
    // Replaces a range through the input (asking its delegate, telling of the change); the
    // function runs after the text changed and before the input tells of it.
    using Replace = std::function<bool(NSRange range, const std::string& replacement,
                                       const std::function<void()>& beforeTelling)>;

    // Copy needs a selection and mayCopy; cut needs mayCopy and mayEdit too; paste needs mayEdit
    // and something on the pasteboard; select and select-all need text not yet all selected.
    static bool canPerform(const std::string& action, const UITextEditingState& editing, bool mayCopy,
                           bool mayEdit);
    // Copy and cut put the selection on the pasteboard (cut then removes it); paste puts in the
    // pasteboard's text, else its image as an attachment character; select (without word
    // boundaries, the nearest word is the whole text) and select-all select everything. False for
    // any other action.
    static bool perform(const std::string& action, const UITextEditingState& editing,
                        const std::shared_ptr<NSTextStorage>& textStorage, const Replace& replace,
                        const std::function<void()>& selectAll);
};
