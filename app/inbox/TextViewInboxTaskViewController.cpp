/*
 * Runs an Inbox task whose answer is free text. setUpBottomView loads the view and connects this
 * controller to its button and text area; setUpTaskView fills in the task's own strings. The
 * button and the return key both end in submitText, which hands the text to the Inbox page, while
 * currentTaskValue and applyTaskValue read and replace it. The later methods reach the area
 * through textViewBottomView, so setUpBottomView has to come first.
 */
#include "app/inbox/TextViewInboxTaskViewController.h"

#include "app/inbox/InboxViewController.h"
#include "app/inbox/TextViewBottomView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TextViewWithTitle.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UITextView.h"

TALLYVANE_REGISTER_CLASS(TextViewInboxTaskViewController);

std::shared_ptr<TextViewBottomView> TextViewInboxTaskViewController::textViewBottomView() const {
    return bottomViewAs<TextViewBottomView>("TextViewBottomView");
}

void TextViewInboxTaskViewController::setUpBottomView() {
    auto bottom = loadBottomView<TextViewBottomView>("TextViewBottomView");
    UIViewCustomOnPress::addCustomOnPress(bottom->button(),
                                          sharedFromThis<TextViewInboxTaskViewController>());
    // The area lays the Inbox out while it grows or shrinks.
    bottom->textView()->setViewController(inboxViewController());
    // configureTextView finds the area through textViewBottomView, so the view has to be added
    // before that call.
    addBottomView(bottom);
    configureTextView();
}

void TextViewInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    auto bottom = textViewBottomView();
    auto area = bottom->textView();
    auto placeholder = taskDataString("placeholder");
    area->setIsAccessibilityElement(true);
    // A task without a placeholder gets an empty accessibility label, while setPlaceholder
    // receives the missing value as it is.
    area->setAccessibilityLabel(placeholder.value_or(""));
    area->setPlaceholder(placeholder);
    bottom->button()->setTitle(taskDataString("buttonText").value_or(""), UIControlStateNormal);
}

void TextViewInboxTaskViewController::configureTextView() {
    auto area = textViewBottomView()->textView();
    area->textView()->setReturnKeyType(UIReturnKeyType::Done);
    area->setDelegate(sharedFromThis<TextViewInboxTaskViewController>());
}

void TextViewInboxTaskViewController::submitText() {
    auto page = inboxViewController();
    // Tests that an index is present, not how large it is, so the task at index 0 submits too.
    // Without a page or an index nothing is sent.
    if (page && taskIndex()) {
        page->invokeOnTaskSubmitWithValue(*taskIndex(), Value(textViewBottomView()->textView()->text()));
    }
}

void TextViewInboxTaskViewController::textViewWithTitleDidPressReturn(UITextView& textView) {
    textView.resignFirstResponder();
    submitText();
}

void TextViewInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    submitText();
}

Value TextViewInboxTaskViewController::currentTaskValue() {
    Value::Dictionary value;
    value.set("text", textViewBottomView()->textView()->text());
    return value;
}

bool TextViewInboxTaskViewController::applyTaskValue(const Value& value) {
    const Value* text = value.isDictionary() ? value.find("text") : nullptr;
    // Any other shape leaves the area untouched and returns false. An empty string is a valid text
    // and clears the area.
    if (!text || !text->isString()) return false;
    textViewBottomView()->textView()->setText(text->asString());
    return true;
}

std::shared_ptr<UIView> TextViewInboxTaskViewController::getTextComponent() {
    return textViewBottomView()->textView();
}

void TextViewInboxTaskViewController::animateInputComponent() {
    textViewBottomView()->textView()->toggleFocus();
}

void TextViewInboxTaskViewController::releaseInputTrailingConstraint() {
    if (const auto& trailing = textViewBottomView()->textView()->textViewTrailingConstraint()) {
        trailing->setActive(false);
    }
}
