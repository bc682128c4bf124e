/*
 * Replaces the text storage's content with a copy of itself, to trigger an edit.
 */
#include "app/hybrid/markdown/MarkdownTextViewObserver.h"

#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UITextView.h"

void MarkdownTextViewObserver::observeValueForKey() {
    auto storage = textView_->textStorage();
    storage->setAttributedString(NSMutableAttributedString(*storage));
}
