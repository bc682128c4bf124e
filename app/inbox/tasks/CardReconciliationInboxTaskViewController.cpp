/*
 * Connects a reconciliation form to its inbox card. setUpBottomView fills the form from the task's
 * data and registers this controller for presses of its button; a press arrives in
 * customViewPressed, which reads the form's current values and hands them to the inbox page under
 * the task's index. Setup, press and tap handling all reach the form through the lazy
 * bottomView().
 */
#include "app/inbox/tasks/CardReconciliationInboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "app/inbox/tasks/CardReconciliationBottomView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINib.h"

TALLYVANE_REGISTER_CLASS(CardReconciliationInboxTaskViewController);

const std::shared_ptr<CardReconciliationBottomView>& CardReconciliationInboxTaskViewController::bottomView() {
    if (!bottomViewLoaded_) {
        // Set before the load, so a nib that yields no form is not tried again and later calls
        // return null.
        bottomViewLoaded_ = true;
        auto objects = UINib::loadNibNamed("CardReconciliationBottomView", sharedFromThis<NSObject>());
        if (!objects.empty())
            bottomView_ = std::dynamic_pointer_cast<CardReconciliationBottomView>(objects.front());
    }
    return bottomView_;
}

void CardReconciliationInboxTaskViewController::setUpBottomView() {
    auto form = bottomView();
    if (!form) return;
    auto data = taskData();
    if (!data || !data->isDictionary()) return;
    form->setTaskData(data->asDictionary());
    UIViewCustomOnPress::addCustomOnPress(form->button(),
                                          sharedFromThis<CardReconciliationInboxTaskViewController>());
    form->button()->applySubmitStyle();
    genericInboxTask()->showTopTitle();
    addBottomView(form);
}

void CardReconciliationInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    if (!taskIndex()) return;
    auto form = bottomView();
    if (!form) return;
    Value value = form->selectedValues();
    auto page = inboxViewController();
    if (!page) return;
    page->invokeOnTaskSubmitWithValue(*taskIndex(), value);
}

// A collapsed card toggles on a tap anywhere. An expanded one without a form stays open; with a
// form, the tap ends editing first and toggles only inside the open/close area.
bool CardReconciliationInboxTaskViewController::shouldToggleExpansion(CGPoint point) {
    if (!genericInboxTask()->isExpanded()) return true;
    if (!bottomView()) return false;
    view()->endEditing(true);
    return isInOpenCloseTapArea(point);
}

bool CardReconciliationInboxTaskViewController::combinesTitleAndMessage() {
    return false;
}
