#pragma once

#include <memory>

class RCTMarkdownUtils;
class UITextView;

// Re-formats a decorated multi-line input when its default text attributes change, by setting
// its text storage's content again (an edit its storage delegate formats).
class MarkdownTextViewObserver {
public:
    MarkdownTextViewObserver(std::shared_ptr<UITextView> textView,
                             std::shared_ptr<RCTMarkdownUtils> markdownUtils)
        : textView_(std::move(textView)), markdownUtils_(std::move(markdownUtils)) {}

    // A change of "defaultTextAttributes".
    void observeValueForKey();

private:
    std::shared_ptr<UITextView> textView_;
    std::shared_ptr<RCTMarkdownUtils> markdownUtils_;
};
