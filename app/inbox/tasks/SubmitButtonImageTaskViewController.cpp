/*
 * Sets up a card's header picture and submit button and answers the scripts when the button is
 * pressed. A press arrives at customViewPressed and goes on to submit, which sends submittedValue
 * with the task's index through the inbox page. Subclasses can change the title, the value or the
 * whole submit step by overriding those methods.
 */
#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIControlState.h"

void SubmitButtonImageTaskViewController::takeBottomView() {
    bottomView_ = genericInboxTask()->taskContentBottomView();
    bottomView_->setBackgroundColor(UIColor::clearColor());
}

void SubmitButtonImageTaskViewController::setUpPictureAndButton(bool fixedHeight) {
    if (fixedHeight) {
        setUpHeaderImageWithFixedHeight();
    } else {
        setUpHeaderImage();
    }
    // Has to come before setUpButton, which hands bottomView_ to the builder as the place for the
    // button.
    takeBottomView();
    setUpButton();
}

void SubmitButtonImageTaskViewController::showTopTitleInsteadOfMessage() {
    auto& card = *genericInboxTask();
    card.showTopTitle();
    card.hideAidwrightMessage();
}

void SubmitButtonImageTaskViewController::setUpButton() {
    auto delegate = sharedFromThis<SubmitButtonImageTaskViewController>();
    TallyvaneSubmitButtonBuilder builder(bottomView_,
                                         TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::submit,
                                         [&](TallyvaneSubmitButtonBuilder& configured) {
                                             configured.title = buttonTitle();
                                             configured.customOnPressViewDelegate = delegate;
                                         });
    button_ = builder.build();
}

std::optional<std::string> SubmitButtonImageTaskViewController::buttonTitle() {
    return taskDataString("buttonText");
}

Value SubmitButtonImageTaskViewController::submittedValue() {
    return Value(0);
}

void SubmitButtonImageTaskViewController::submit() {
    auto page = inboxViewController();
    // Nothing is sent without a task index either. The test is for presence, so the first task,
    // index 0, is still submitted.
    if (page && taskIndex()) page->invokeOnTaskSubmitWithValue(*taskIndex(), submittedValue());
}

void SubmitButtonImageTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    submit();
}

void SubmitButtonImageTaskViewController::retitleDismissButton(const InboxTaskViewController& task,
                                                               const std::string& title) {
    auto dismiss = task.genericInboxTask()->dismissButton();
    // The layout is forced inside the block so that the new title's size is applied while
    // animations are off; left to a later pass, it could be animated.
    UIView::performWithoutAnimation([&] {
        dismiss->setTitle(title, UIControlStateNormal);
        dismiss->layoutIfNeeded();
    });
}
