#pragma once

#include <memory>

#include "app/inbox/InboxTaskViewController.h"
#include "app/inbox/tasks/ValidateWithdrawalAccountBottomViewDelegate.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class ValidateWithdrawalAccountBottomView;

// The withdrawal account validation task (type "ValidateWithdrawalAccount"): the user types the
// three test amounts; the button, or Return in the last field, submits {"firstTransaction",
// "secondTransaction", "thirdTransaction"} exactly as typed. The form takes the task data once:
// later data changes only the card's title and message. Main thread only.
class ValidateWithdrawalAccountInboxTaskViewController : public InboxTaskViewController,
                                                         public ValidateWithdrawalAccountBottomViewDelegate,
                                                         public CustomOnPressViewDelegate {
public:
    using InboxTaskViewController::InboxTaskViewController;

    // Loaded from the nib "ValidateWithdrawalAccountBottomView" on first use, once.
    const std::shared_ptr<ValidateWithdrawalAccountBottomView>& bottomView();
    virtual void submitTransactions();

    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    void bottomViewDidRequestSubmit() override;

    bool shouldToggleExpansion(CGPoint point) override;
    void setUpBottomView() override;

private:
    bool bottomViewLoaded_ = false;
    std::shared_ptr<ValidateWithdrawalAccountBottomView> bottomView_;
};
