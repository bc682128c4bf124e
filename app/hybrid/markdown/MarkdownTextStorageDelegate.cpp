/*
 * Runs the markdown formatter over the whole text storage after an edit, with the text view's
 * current default attributes as the base style.
 */
#include "app/hybrid/markdown/MarkdownTextStorageDelegate.h"

#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UITextView.h"

void MarkdownTextStorageDelegate::textStorageDidProcessEditing(NSTextStorage& textStorage, unsigned, NSRange,
                                                               std::ptrdiff_t) {
    markdownUtils_->applyMarkdownFormatting(textStorage, textView_->defaultTextAttributes());
}
