#include "platform/uikit/UITextEditActions.h"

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
    if (action == "select:" || action == "selectAll:")
        return !editing.text().empty() && selection.length < editing.length();
    return false;
}

bool UITextEditActions::perform(const std::string& action, const UITextEditingState& editing,
                                const std::shared_ptr<NSTextStorage>& textStorage, const Replace& replace,
                                const std::function<void()>& selectAll) {
    NSRange selection = editing.selectedRange();
    if (action == "copy:" || action == "cut:") {
        UIPasteboard::generalPasteboard().setString(UITextEditingState::substring(editing.text(), selection));
        if (action == "cut:") replace(selection, "", {});
        return true;
    }
    if (action == "paste:") {
        // Text first; an image goes in as an attachment character.
        if (auto pasted = UIPasteboard::generalPasteboard().string()) {
            replace(editing.insertionRange(), *pasted, {});
        } else if (auto image = UIPasteboard::generalPasteboard().image()) {
            NSRange range = editing.clamp(editing.insertionRange());
            replace(range, "\uFFFC", [&] {
                textStorage->addAttribute(NSAttachmentAttributeName, image, NSRange{range.location, 1});
            });
        }
        return true;
    }
    if (action == "select:" || action == "selectAll:") {
        selectAll();
        return true;
    }
    return false;
}
