/*
 * Runs a task answered with one line of text, from building its controls to handing the answer to
 * the Inbox. setUpBottomView loads the controls, listens to the button, adds them to the card and
 * then sets picture and field; setUpTaskView writes the texts and keyboard type from the task's
 * data. The button and the Return key both end in submitText. The text lives only in the field,
 * which currentTaskValue reads and applyTaskValue overwrites, so these need the bottom view in
 * place.
 */
#include "app/inbox/TextFieldInboxTaskViewController.h"

#include "app/inbox/InboxViewController.h"
#include "app/inbox/TextFieldBottomView.h"
#include "app/runtime/DAVOUtils.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(TextFieldInboxTaskViewController);

namespace {
constexpr double kAssetPictureHeight = 100;
constexpr double kPictureToFieldGap = 10;
}  // namespace

std::shared_ptr<TextFieldBottomView> TextFieldInboxTaskViewController::textFieldBottomView() const {
    return bottomViewAs<TextFieldBottomView>("TextFieldBottomView");
}

void TextFieldInboxTaskViewController::configureBottomView(const std::shared_ptr<TextFieldBottomView>&) {}

void TextFieldInboxTaskViewController::setUpBottomView() {
    auto bottom = loadBottomView<TextFieldBottomView>("TextFieldBottomView");
    // Runs before the button, picture and field are set up, so what a subclass changes here can
    // still be overwritten by the steps below.
    configureBottomView(bottom);
    auto button = bottom->button();
    UIViewCustomOnPress::addCustomOnPress(button, sharedFromThis<TextFieldInboxTaskViewController>());
    button->applySubmitStyle();
    // Comes before setImage, which may lay out the card to measure the button and needs the button
    // to be in it.
    addBottomView(bottom);
    setImage(taskDataString("imageName"));
    configureTextField(taskDataString("placeholder"));
}

// The bottom view must exist once the base call returns, as everything after it writes into that
// view.
void TextFieldInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    auto bottom = textFieldBottomView();
    // A missing key still writes a value, here and for the placeholder below, so replaced data
    // does not leave the previous task's wording behind.
    bottom->button()->setTitle(taskDataString("buttonText").value_or(""), UIControlStateNormal);
    auto field = bottom->textFieldWithTitle();
    field->staticPlaceholderLabel()->setText(taskDataString("placeholder").value_or(""));
    field->textField()->setKeyboardType(
        DAVOUtils::keyboardTypeFromString(taskDataString("inputType").value_or("")));
}

void TextFieldInboxTaskViewController::configureTextField(const std::optional<std::string>& placeholder) {
    auto field = textFieldBottomView()->textFieldWithTitle();
    // Without a placeholder there is nothing to read out, and the field's accessibility settings
    // stay as they were.
    if (placeholder) {
        field->setIsAccessibilityElement(true);
        field->setAccessibilityLabel(*placeholder);
    }
    field->textField()->setReturnKeyType(UIReturnKeyType::Done);
    field->addDelegate(sharedFromThis<TextFieldInboxTaskViewController>());
}

void TextFieldInboxTaskViewController::setImage(const std::optional<std::string>& name) {
    // Leaves the picture view as it awoke: hidden and without height.
    if (!name) return;
    auto bottom = textFieldBottomView();
    auto imageView = bottom->imageView();
    std::shared_ptr<UIImage> picture = UIImage::imageNamed(*name);
    // Only a still picture is accepted here. One that carries frames falls through to the next
    // branch, where the assignment inside the condition replaces it with the result of the
    // animated lookup.
    if (picture && picture->images().empty()) {
        bottom->imageViewHeightConstraint()->setConstant(kAssetPictureHeight);
    } else if ((picture = UIImage::gifImageNamed(*name))) {
        // The bottom view has only just joined the card: laid out, its button has its width
        // in the card rather than the one it came with.
        view()->layoutIfNeeded();
        double width = bottom->button()->frame().width();
        CGSize size = picture->size();
        bottom->imageViewWidthConstraint()->setConstant(width);
        // The height keeps the picture's proportions: at a button width of 300, a 200 by 100
        // picture gets 300 * 100 / 200 = 150. A picture without width gets height 0 instead of a
        // division by zero.
        bottom->imageViewHeightConstraint()->setConstant(size.width > 0 ? width * size.height / size.width
                                                                        : 0);
    } else {
        imageView->setHidden(true);
        return;
    }
    imageView->setImage(picture);
    imageView->setContentMode(UIViewContentMode::ScaleAspectFit);
    // The gap is opened only once there is a picture, so a task without one keeps the field at the
    // top.
    bottom->textFieldTopMargin()->setConstant(kPictureToFieldGap);
    bottom->imageViewTopMargin()->setConstant(0);
    imageView->setHidden(false);
}

void TextFieldInboxTaskViewController::submitText() {
    // Asks bottomView() first because textFieldBottomView() stops the program when there is no
    // bottom view; a submit that comes too early is dropped instead.
    auto field = bottomView() ? textFieldBottomView()->textFieldWithTitle() : nullptr;
    if (!field) return;
    auto page = inboxViewController();
    // Without an Inbox page or a task index there is nowhere to send the text, and nothing
    // happens. The text goes out as typed, even when empty.
    if (page && taskIndex())
        page->invokeOnTaskSubmitWithValue(*taskIndex(), Value(field->textField()->text()));
}

void TextFieldInboxTaskViewController::textFieldWithTitleShouldReturn(
    const std::shared_ptr<TextFieldWithTitle>& field) {
    // The keyboard is dismissed before submitting, so it goes away even when submitText finds
    // nowhere to send the text.
    field->textField()->resignFirstResponder();
    submitText();
}

void TextFieldInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    submitText();
}

Value TextFieldInboxTaskViewController::currentTaskValue() {
    Value::Dictionary value;
    value.set("text", textFieldBottomView()->textFieldWithTitle()->textField()->text());
    return value;
}

bool TextFieldInboxTaskViewController::applyTaskValue(const Value& value) {
    // Checks the whole shape before touching the field: a value that is no dictionary, or whose
    // "text" is missing or not a string, returns false and leaves the typed text alone.
    const Value* text = value.isDictionary() ? value.find("text") : nullptr;
    if (!text || !text->isString()) return false;
    auto field = textFieldBottomView()->textFieldWithTitle();
    // Read back at once; the widget raises its title and shows the field on the next turn.
    field->textField()->setText(text->asString());
    field->setText(text->asString());
    return true;
}

void TextFieldInboxTaskViewController::onAddContactButtonTapped() {
    textFieldBottomView()->textFieldWithTitle()->activate();
    GenericInboxTextTaskViewController::onAddContactButtonTapped();
}

std::shared_ptr<UIView> TextFieldInboxTaskViewController::getTextComponent() {
    return textFieldBottomView()->textFieldWithTitle()->textField();
}

void TextFieldInboxTaskViewController::animateInputComponent() {
    textFieldBottomView()->textFieldWithTitle()->toggle();
}

void TextFieldInboxTaskViewController::releaseInputTrailingConstraint() {
    // The field may have no such constraint, and then there is nothing to release. Nothing in this
    // class turns it on again.
    if (auto trailing = textFieldBottomView()->textFieldWithTitle()->textFieldTrailingConstraint()) {
        trailing->setActive(false);
    }
}
