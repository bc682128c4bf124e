#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that promotes sending invoices (type "PromoteInvoices"): the picture "img_meeting"
// at its height plus 24, the title apart from the message, one button titled by the data's
// "buttonText". Each press submits 0. Main thread only.
class PromoteInvoicesTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    bool combinesTitleAndMessage() override;
    void setUpBottomView() override;
};
