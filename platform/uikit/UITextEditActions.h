#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/NSRange.h"
#include "platform/uikit/NSAttributedString.h"

class NSAdaptiveImageGlyph;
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

    // The editing steps of the inputs' own, each made through the input's replace.
    // The range is replaced in the editing state and in the storage, the new text taking the
    // typing attributes, or the defaults while there are none.
    static void applyReplacement(UITextEditingState& editing, NSTextStorage& textStorage, NSRange range,
                                 const std::string& replacement, const NSAttributes& typingAttributes,
                                 const NSAttributes& defaultTextAttributes);
    // The selection, else the character before the caret; nothing at the start.
    static void deleteBackward(const UITextEditingState& editing, const Replace& replace);
    // The text is marked before anyone is told of the change.
    static void setMarkedText(UITextEditingState& editing, const std::string& markedText,
                              NSRange selectedRange, const Replace& replace);
    // The glyph's attachment character, carrying the glyph.
    static void insertAdaptiveImageGlyph(const UITextEditingState& editing,
                                         const std::shared_ptr<NSTextStorage>& textStorage,
                                         const NSAdaptiveImageGlyph& glyph, NSRange replacementRange,
                                         const Replace& replace);
};
