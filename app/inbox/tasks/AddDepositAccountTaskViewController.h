#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that invites the user to add a bank account for deposits (type
// "AddDepositAccount"): the picture "inbox_deposit_setup" 100 points high, fitted, the top title
// instead of the agent's message, one button titled by the data's "buttonText". Each press submits
// 0. The dismiss button reads "Hide". Main thread only.
class AddDepositAccountTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    UIViewContentMode headerImageContentMode() override;
    void setUpBottomView() override;
    void viewDidLoad() override;
};
