/*
 * Formats the text of a single-line field in place. Every entry point ends in
 * applyMarkdownFormatting, which works on a copy of the text and assigns it back. That assignment
 * would itself be reported as a change, so active_ is lowered around it to stop the observer from
 * calling itself without end.
 */
#include "app/hybrid/markdown/MarkdownTextFieldObserver.h"

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownForceUpdateCounter.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/uikit/UITextField.h"

void MarkdownTextFieldObserver::textFieldDidChange() {
    applyMarkdownFormatting();
}

void MarkdownTextFieldObserver::textFieldDidEndEditing() {
    // A value never held before makes the field take its default attributes anew.
    NSAttributes attributes = textField_->defaultTextAttributes();
    attributes[RCTLiveMarkdownForceUpdateAttributeName] = MarkdownForceUpdateCounter::next();
    textField_->setDefaultTextAttributes(std::move(attributes));
    applyMarkdownFormatting();
}

void MarkdownTextFieldObserver::observeValueForKey() {
    if (active_) applyMarkdownFormatting();
}

void MarkdownTextFieldObserver::applyMarkdownFormatting() {
    // An input method's composition is formatted once it ends.
    if (textField_->markedTextRange()) return;
    NSMutableAttributedString text = textField_->attributedText();
    markdownUtils_->applyMarkdownFormatting(text, textField_->defaultTextAttributes());
    // Read before the assignment, which can move the caret, and restored after it.
    NSRange selection = textField_->selectedRange();
    active_ = false;
    textField_->setAttributedText(text);
    active_ = true;
    textField_->setSelectedRange(selection);
    // Newly typed text starts from the defaults instead of taking over the formatting beside the
    // caret.
    textField_->setTypingAttributes(textField_->defaultTextAttributes());
}
