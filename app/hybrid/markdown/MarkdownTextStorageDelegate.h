/*
 * Connects one text view's storage edits to the markdown formatter, and keeps both the view and
 * the formatting helper alive through shared pointers.
 */
#pragma once

#include <memory>

#include "platform/uikit/NSTextStorageDelegate.h"

class RCTMarkdownUtils;
class UITextView;

// Formats a decorated multi-line input's whole text storage in place after each edit.
class MarkdownTextStorageDelegate : public NSTextStorageDelegate {
public:
    MarkdownTextStorageDelegate(std::shared_ptr<UITextView> textView,
                                std::shared_ptr<RCTMarkdownUtils> markdownUtils)
        : textView_(std::move(textView)), markdownUtils_(std::move(markdownUtils)) {}

    void textStorageDidProcessEditing(NSTextStorage& textStorage, unsigned editedMask, NSRange editedRange,
                                      std::ptrdiff_t changeInLength) override;

private:
    // Asked for its default attributes at each edit, so no copy of them here can go stale.
    std::shared_ptr<UITextView> textView_;
    std::shared_ptr<RCTMarkdownUtils> markdownUtils_;
};
