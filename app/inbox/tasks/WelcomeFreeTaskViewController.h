#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that welcomes a user of the free plan (type "WelcomeFree"): the picture "Free
// Plan" at its height plus 24, one button titled "Get Started". Each press submits 0. Main thread
// only.
class WelcomeFreeTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    std::optional<std::string> buttonTitle() override;
    void setUpBottomView() override;
};
