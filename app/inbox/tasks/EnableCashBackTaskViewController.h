#pragma once

#include <string>

#include "app/inbox/tasks/TallyvaneCardImageTaskViewController.h"

// The inbox card that invites the user to turn on cash back (type "EnableCashBack"): the picture
// "img_cashback", the title apart from the message, the button titled by the data's "buttonText"
// over the card disclosure. Main thread only.
class EnableCashBackTaskViewController : public TallyvaneCardImageTaskViewController {
public:
    using TallyvaneCardImageTaskViewController::TallyvaneCardImageTaskViewController;

    std::string getImageName() override;
    bool combinesTitleAndMessage() override;
};
