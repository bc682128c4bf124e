#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that suggests forwarding receipts to the app's cash address (type
// "ForwardToTallyvaneCash"): the picture "brainstorm" at its height plus 96, the title apart from
// the message, one button titled by the data's "buttonText". Each press submits 0. Main thread
// only.
class ForwardToTallyvaneCashTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    bool combinesTitleAndMessage() override;
    void setUpBottomView() override;
};
