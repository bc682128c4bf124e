#pragma once

#include <string>

#include "app/inbox/tasks/AddDepositAccountTaskViewController.h"

// The inbox card that invites the user to add a bank account for withdrawals (type
// "AddWithdrawalAccount"): the deposit card with the picture "inbox_withdrawal". Main thread only.
class AddWithdrawalAccountTaskViewController : public AddDepositAccountTaskViewController {
public:
    using AddDepositAccountTaskViewController::AddDepositAccountTaskViewController;

    std::string getImageName() override;
};
