#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that suggests adding the app's receipts address to the user's contacts (type
// "AddReceiptsAddress"): the picture "inbox_man_walking" at its height plus 96, one button titled
// by the data's "buttonText". Each press submits 0. Main thread only.
class AddReceiptsAddressTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    void setUpBottomView() override;
};
