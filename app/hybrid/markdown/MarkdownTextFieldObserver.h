#pragma once

#include <memory>

class RCTMarkdownUtils;
class UITextField;

// Formats a decorated single-line input after every change: typed ones (its change event), set
// ones (its "text" and "attributedText", except the observer's own assignment) and at the end
// of editing, when new default attributes make the field re-apply them to the whole text first.
class MarkdownTextFieldObserver {
public:
    MarkdownTextFieldObserver(std::shared_ptr<UITextField> textField,
                              std::shared_ptr<RCTMarkdownUtils> markdownUtils)
        : textField_(std::move(textField)), markdownUtils_(std::move(markdownUtils)) {}

    void textFieldDidChange();
    void textFieldDidEndEditing();
    // A change of "text" or "attributedText".
    void observeValueForKey();
    void applyMarkdownFormatting();

private:
    std::shared_ptr<UITextField> textField_;
    std::shared_ptr<RCTMarkdownUtils> markdownUtils_;
    bool active_ = true;
};
