#pragma once

#include <optional>
#include <string>

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"

// The inbox card that invites the user to let the app use the device's location (type
// "EnableLocationServices"): the picture "enable_location_services" 100 points high, fitted, the
// title apart from the message, the top title instead of the agent's message, one button titled by
// the data's "buttonText". Each press submits 0. The dismiss button reads "No thanks". Main thread
// only.
class EnableLocationServicesInboxTaskViewController : public SubmitButtonImageTaskViewController {
public:
    using SubmitButtonImageTaskViewController::SubmitButtonImageTaskViewController;

    std::string getImageName() override;
    UIViewContentMode headerImageContentMode() override;
    bool combinesTitleAndMessage() override;
    void setUpBottomView() override;
    void viewDidLoad() override;
};
