#pragma once

#include <memory>

#include "app/inbox/InboxTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/TextFieldWithTitleDelegate.h"

class SetPasswordBottomView;

// The set-password task (type "SetPassword"): the message as a headline with its e-mail
// addresses in bold, and the set-password form below it. The button, or Return in the
// confirmation field, submits {"password", "passwordConfirmation"} as typed; the task checks
// nothing. Without its form the card neither toggles on taps nor submits. Main thread only.
class SetPasswordInboxTaskViewController : public InboxTaskViewController,
                                           public CustomOnPressViewDelegate,
                                           public TextFieldWithTitleDelegate {
public:
    using InboxTaskViewController::InboxTaskViewController;

    // Loaded from the nib "SetPasswordBottomView" on first use, once, whatever it gives.
    const std::shared_ptr<SetPasswordBottomView>& bottomView();
    virtual void submit();

    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    // As a listener of the confirmation field, after the form.
    void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) override;

    bool shouldToggleExpansion(CGPoint point) override;
    void setUpBottomView() override;
    void setUpTaskView() override;

private:
    bool bottomViewLoaded_ = false;
    std::shared_ptr<SetPasswordBottomView> bottomView_;
};
