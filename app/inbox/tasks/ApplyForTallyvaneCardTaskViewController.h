#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that invites the user to apply for the company card (type
// "ApplyForTallyvaneCard"): the picture "tallyvanecard_studio" at its height plus 24, one button
// titled by the data's "buttonText". Each press submits 0. Main thread only.
class ApplyForTallyvaneCardTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    void setUpBottomView() override;
};
