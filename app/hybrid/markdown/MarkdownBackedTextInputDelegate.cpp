/*
 * Wraps an input's delegate and forwards its callbacks. make() remembers the present delegate and
 * then takes its place, and the destructor puts it back. Where there was no earlier delegate, the
 * questions get fixed answers. The selection callback does work of its own: it edits the typing
 * attributes after forwarding.
 */
#include "app/hybrid/markdown/MarkdownBackedTextInputDelegate.h"

#include "platform/jshost/RCTUITextView.h"
#include "platform/uikit/NSParagraphStyle.h"

std::shared_ptr<MarkdownBackedTextInputDelegate> MarkdownBackedTextInputDelegate::make(
    const std::shared_ptr<RCTUITextView>& textView) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<MarkdownBackedTextInputDelegate> delegate(new MarkdownBackedTextInputDelegate(textView));
    // This must follow construction, because the constructor reads the earlier delegate from the
    // view. The other way round, the object would store itself and forward to itself without end.
    textView->setTextInputDelegate(delegate);
    return delegate;
}

MarkdownBackedTextInputDelegate::MarkdownBackedTextInputDelegate(
    const std::shared_ptr<RCTUITextView>& textView)
    : textView_(textView), originalTextInputDelegate_(textView->textInputDelegate()) {}

MarkdownBackedTextInputDelegate::~MarkdownBackedTextInputDelegate() {
    // If the view is already gone there is nothing to restore.
    if (auto textView = textView_.lock()) textView->setTextInputDelegate(originalTextInputDelegate_);
}

bool MarkdownBackedTextInputDelegate::textInputShouldBeginEditing() {
    // With no earlier delegate, beginning, ending and return are allowed.
    return originalTextInputDelegate_ ? originalTextInputDelegate_->textInputShouldBeginEditing() : true;
}

void MarkdownBackedTextInputDelegate::textInputDidBeginEditing() {
    if (originalTextInputDelegate_) originalTextInputDelegate_->textInputDidBeginEditing();
}

bool MarkdownBackedTextInputDelegate::textInputShouldEndEditing() {
    return originalTextInputDelegate_ ? originalTextInputDelegate_->textInputShouldEndEditing() : true;
}

void MarkdownBackedTextInputDelegate::textInputDidEndEditing() {
    if (originalTextInputDelegate_) originalTextInputDelegate_->textInputDidEndEditing();
}

bool MarkdownBackedTextInputDelegate::textInputShouldReturn() {
    return originalTextInputDelegate_ ? originalTextInputDelegate_->textInputShouldReturn() : true;
}

void MarkdownBackedTextInputDelegate::textInputDidReturn() {
    if (originalTextInputDelegate_) originalTextInputDelegate_->textInputDidReturn();
}

bool MarkdownBackedTextInputDelegate::textInputShouldSubmitOnReturn() {
    // Unlike the other yes-or-no questions, this one defaults to false: return does not submit
    // unless the earlier delegate says so.
    return originalTextInputDelegate_ ? originalTextInputDelegate_->textInputShouldSubmitOnReturn() : false;
}

std::optional<std::string> MarkdownBackedTextInputDelegate::textInputShouldChangeText(const std::string& text,
                                                                                      NSRange range) {
    // Without an earlier delegate the proposed text is accepted unchanged. An empty optional can
    // come only from that delegate.
    return originalTextInputDelegate_ ? originalTextInputDelegate_->textInputShouldChangeText(text, range)
                                      : std::optional<std::string>(text);
}

void MarkdownBackedTextInputDelegate::textInputDidChange() {
    if (originalTextInputDelegate_) originalTextInputDelegate_->textInputDidChange();
}

void MarkdownBackedTextInputDelegate::textInputDidChangeSelection() {
    // Forwarding comes first, so the attributes read below include what the earlier delegate may
    // have changed in this callback.
    if (originalTextInputDelegate_) originalTextInputDelegate_->textInputDidChangeSelection();
    auto textView = textView_.lock();
    if (!textView) return;
    NSAttributes typing = textView->typingAttributes();
    auto found = typing.find(NSParagraphStyleAttributeName);
    if (found == typing.end()) return;
    // The pointer form of any_cast gives null for a value of another type instead of throwing, and
    // the attributes then stay as they are.
    auto* style = std::any_cast<NSParagraphStyle>(&found->second);
    if (!style) return;
    // Works on a copy, so that just the two indents change and the rest of the style, such as its
    // line height, is kept for the next typed text.
    NSParagraphStyle unindented = style->mutableCopy();
    unindented.firstLineHeadIndent = 0;
    unindented.headIndent = 0;
    found->second = unindented;
    textView->setTypingAttributes(std::move(typing));
}

void MarkdownBackedTextInputDelegate::textInputDidPaste(const std::string& type, const std::string& data) {
    if (originalTextInputDelegate_) originalTextInputDelegate_->textInputDidPaste(type, data);
}
