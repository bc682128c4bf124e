/*
 * Connects the set-password form to the inbox page. setUpBottomView fills the form and registers
 * this controller for button presses and for Return in the confirmation field, and both routes end
 * in submit, which reads the entries and passes them to the page with the task's index. The form
 * is loaded on first need and shared by setup, submission and tap routing.
 */
#include "app/inbox/tasks/SetPasswordInboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "app/inbox/tasks/InboxTaskFormFields.h"
#include "app/inbox/tasks/SetPasswordBottomView.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"

TALLYVANE_REGISTER_CLASS(SetPasswordInboxTaskViewController);

const std::shared_ptr<SetPasswordBottomView>& SetPasswordInboxTaskViewController::bottomView() {
    if (!bottomViewLoaded_) {
        // Set before loading, so a call made while the nib is loading returns the still empty
        // pointer instead of loading a second time.
        bottomViewLoaded_ = true;
        auto objects = UINib::loadNibNamed("SetPasswordBottomView", sharedFromThis<NSObject>());
        if (!objects.empty()) bottomView_ = std::dynamic_pointer_cast<SetPasswordBottomView>(objects.front());
    }
    return bottomView_;
}

void SetPasswordInboxTaskViewController::setUpBottomView() {
    auto form = bottomView();
    auto data = taskData();
    // Without a dictionary the form is neither filled nor listened to, and it is not added to the
    // card.
    if (!form || !data || !data->isDictionary()) return;
    form->setTaskData(data->asDictionary());
    auto self = sharedFromThis<SetPasswordInboxTaskViewController>();
    UIViewCustomOnPress::addCustomOnPress(form->button(), self);
    // Only the confirmation field gets this listener, so Return in the password field moves the
    // focus and does not submit.
    form->confirmationTextField()->addDelegate(self);
    addBottomView(form);
}

void SetPasswordInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    auto card = genericInboxTask();
    auto headline = card->topTitleLabel();
    if (auto message = taskMessage()) {
        headline->setAttributedText(
            StringTallyvane::boldingEmailAddresses(*message, GenericInboxTask::taskMessageFontSize));
    } else {
        headline->setText("");
    }
    card->showTopTitle();
    card->hideAidwrightMessage();
}

void SetPasswordInboxTaskViewController::submit() {
    // The index, the form and the page must all be there; if one is absent, the press has no
    // effect.
    if (!taskIndex()) return;
    auto form = bottomView();
    if (!form) return;
    Value value = form->passwordValues();
    auto page = inboxViewController();
    if (!page) return;
    page->invokeOnTaskSubmitWithValue(*taskIndex(), value);
}

void SetPasswordInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    submit();
}

void SetPasswordInboxTaskViewController::textFieldWithTitleShouldReturn(
    const std::shared_ptr<TextFieldWithTitle>&) {
    submit();
}

bool SetPasswordInboxTaskViewController::shouldToggleExpansion(CGPoint point) {
    auto form = bottomView();
    if (!form) return false;
    return InboxTaskFormFields::routeTap(*this, form->passwordFieldsStackView(), form->textFieldContainers(),
                                         form->textFields(), point);
}
