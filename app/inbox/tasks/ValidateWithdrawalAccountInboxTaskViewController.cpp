/*
 * Shows the amounts form as the card's bottom view and submits its contents to the inbox page. A
 * press on the button and a submit request from the form both end in submitTransactions, which
 * reads the amounts at that moment. The form is loaded lazily through bottomView, and each user of
 * it allows for a failed load.
 */
#include "app/inbox/tasks/ValidateWithdrawalAccountInboxTaskViewController.h"

#include "app/inbox/InboxViewController.h"
#include "app/inbox/tasks/InboxTaskFormFields.h"
#include "app/inbox/tasks/ValidateWithdrawalAccountBottomView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(ValidateWithdrawalAccountInboxTaskViewController);

const std::shared_ptr<ValidateWithdrawalAccountBottomView>&
ValidateWithdrawalAccountInboxTaskViewController::bottomView() {
    // A separate flag, set before loading, means that a failed load or a form of the wrong type is
    // not tried again; bottomView_ then stays null.
    if (!bottomViewLoaded_) {
        bottomViewLoaded_ = true;
        auto objects = UINib::loadNibNamed("ValidateWithdrawalAccountBottomView", sharedFromThis<NSObject>());
        if (!objects.empty())
            bottomView_ = std::dynamic_pointer_cast<ValidateWithdrawalAccountBottomView>(objects.front());
    }
    return bottomView_;
}

void ValidateWithdrawalAccountInboxTaskViewController::setUpBottomView() {
    auto form = bottomView();
    auto data = taskData();
    // Without a form or a dictionary of data, no bottom view is added at all.
    if (!form || !data || !data->isDictionary()) return;
    form->setTaskData(data->asDictionary());
    auto self = sharedFromThis<ValidateWithdrawalAccountInboxTaskViewController>();
    UIViewCustomOnPress::addCustomOnPress(form->button(), self);
    form->button()->applySubmitStyle();
    // The controller owns the form and the form holds its delegate weakly, so this link makes no
    // cycle.
    form->setDelegate(self);
    addBottomView(form);
}

void ValidateWithdrawalAccountInboxTaskViewController::submitTransactions() {
    // Nothing is sent unless the task index, the form and the inbox page are all present; the
    // amounts stay in the form.
    if (!taskIndex()) return;
    auto form = bottomView();
    if (!form) return;
    Value value = form->transactionValues();
    auto page = inboxViewController();
    if (!page) return;
    page->invokeOnTaskSubmitWithValue(*taskIndex(), value);
}

void ValidateWithdrawalAccountInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    submitTransactions();
}

void ValidateWithdrawalAccountInboxTaskViewController::bottomViewDidRequestSubmit() {
    submitTransactions();
}

bool ValidateWithdrawalAccountInboxTaskViewController::shouldToggleExpansion(CGPoint point) {
    auto form = bottomView();
    if (!form) return false;
    // The containers and fields are passed in the same order, first to third, so that they can be
    // matched by position.
    return InboxTaskFormFields::routeTap(*this, form, form->textFieldContainers(), form->textFields(), point);
}
