/*
 * Works out which range an edit command affects and hands the change to the caller's Replace
 * function. applyReplacement is the step that writes the new text to the editing state and the
 * storage. Work that needs the new text in place, such as adding an attribute or marking, travels
 * as the function Replace runs after the change.
 */
#include "platform/uikit/UITextEditActions.h"

#include "platform/uikit/NSAdaptiveImageGlyph.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITextEditingState.h"

bool UITextEditActions::canPerform(const std::string& action, const UITextEditingState& editing, bool mayCopy,
                                   bool mayEdit) {
    NSRange selection = editing.selectedRange();
    if (action == "copy:") return selection.length > 0 && mayCopy;
    if (action == "cut:") return selection.length > 0 && mayCopy && mayEdit;
    if (action == "paste:") {
        const auto& pasteboard = UIPasteboard::generalPasteboard();
        return mayEdit && (pasteboard.hasStrings() || pasteboard.hasImages());
    }
    // Lengths alone decide: 5 units selected out of 5 leaves nothing more to select.
    if (action == "select:" || action == "selectAll:")
        return !editing.text().empty() && selection.length < editing.length();
    return false;
}

bool UITextEditActions::perform(const std::string& action, const UITextEditingState& editing,
                                const std::shared_ptr<NSTextStorage>& textStorage, const Replace& replace,
                                const std::function<void()>& selectAll) {
    NSRange selection = editing.selectedRange();
    if (action == "copy:" || action == "cut:") {
        // The text is taken before a cut removes it. Ruling out an empty selection is left to
        // canPerform; here it would put an empty string on the pasteboard.
        UIPasteboard::generalPasteboard().setString(UITextEditingState::substring(editing.text(), selection));
        if (action == "cut:") replace(selection, "", {});
        return true;
    }
    if (action == "paste:") {
        // Text first; an image goes in as an attachment character.
        if (auto pasted = UIPasteboard::generalPasteboard().string()) {
            replace(editing.insertionRange(), *pasted, {});
        } else if (auto image = UIPasteboard::generalPasteboard().image()) {
            // The range is clamped up front because the attribute is added at its location
            // afterwards. A caret at 9 in a text of 5 units becomes 5, where the character really
            // lands.
            NSRange range = editing.clamp(editing.insertionRange());
            // The attachment character is a single UTF-16 unit, hence the attribute's length of 1.
            replace(range, "\uFFFC", [&] {
                textStorage->addAttribute(NSAttachmentAttributeName, image, NSRange{range.location, 1});
            });
        }
        // True means the action is a known one, even if the pasteboard held neither text nor
        // image.
        return true;
    }
    if (action == "select:" || action == "selectAll:") {
        selectAll();
        return true;
    }
    return false;
}

void UITextEditActions::applyReplacement(UITextEditingState& editing, NSTextStorage& textStorage,
                                         NSRange range, const std::string& replacement,
                                         const NSAttributes& typingAttributes,
                                         const NSAttributes& defaultTextAttributes) {
    // Both hold the same text, so they change together; updating one alone would make later ranges
    // name different characters in each.
    editing.replace(range, replacement);
    textStorage.replaceCharactersInRange(
        range, NSMutableAttributedString(
                   replacement, typingAttributes.empty() ? defaultTextAttributes : typingAttributes));
}

void UITextEditActions::deleteBackward(const UITextEditingState& editing, const Replace& replace) {
    NSRange range = editing.backwardDeletionRange();
    // With nothing to delete, the input is not asked to make an empty change.
    if (range.length == 0) return;
    replace(range, "", nullptr);
}

void UITextEditActions::setMarkedText(UITextEditingState& editing, const std::string& markedText,
                                      NSRange selectedRange, const Replace& replace) {
    // The insertion range is the earlier marked text if there is any, so each composing step
    // replaces the last one. Marking has to wait for the replacement, since
    // UITextEditingState::replace drops the marked range and moves the caret.
    NSRange range = editing.clamp(editing.insertionRange());
    replace(range, markedText, [&] { editing.markInsertedText(range.location, markedText, selectedRange); });
}

void UITextEditActions::insertAdaptiveImageGlyph(const UITextEditingState& editing,
                                                 const std::shared_ptr<NSTextStorage>& textStorage,
                                                 const NSAdaptiveImageGlyph& glyph, NSRange replacementRange,
                                                 const Replace& replace) {
    NSRange range = editing.clamp(replacementRange);
    replace(range, "\uFFFC", [&] {
        textStorage->addAttribute(NSAdaptiveImageGlyphAttributeName, glyph, NSRange{range.location, 1});
    });
}
