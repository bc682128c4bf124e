#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that asks the user to accept the card programme's terms (type
// "AcceptUSCardProgramTerms"): the picture "tallyvanecard_studio" at its height plus 96, the title
// apart from the message, one button titled by the data's "buttonText". Each press submits 0. Main
// thread only.
class AcceptUSCardProgramTermsViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    bool combinesTitleAndMessage() override;
    void setUpBottomView() override;
};
