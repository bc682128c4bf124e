#pragma once

#include <string>

#include "app/inbox/tasks/TallyvaneCardImageTaskViewController.h"

// The inbox card that asks for the company card's details (type "AddTallyvaneCardDetails"): the
// picture "tallyvanecard_studio", the top title instead of the agent's message, the button titled
// by the data's "buttonText" over the card disclosure. Main thread only.
class AddTallyvaneCardDetailsInboxTaskViewController : public TallyvaneCardImageTaskViewController {
public:
    using TallyvaneCardImageTaskViewController::TallyvaneCardImageTaskViewController;

    std::string getImageName() override;
    void setUpBottomView() override;
};
