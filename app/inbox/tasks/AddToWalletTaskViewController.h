#pragma once

#include <string>

#include "app/inbox/tasks/TallyvaneCardImageTaskViewController.h"

// The inbox card that invites the user to add the company card to the device's wallet (type
// "AddToWallet"): the picture "Tallyvane Card", the button titled by the data's "buttonText" over
// the card disclosure. Main thread only.
class AddToWalletTaskViewController : public TallyvaneCardImageTaskViewController {
public:
    using TallyvaneCardImageTaskViewController::TallyvaneCardImageTaskViewController;

    std::string getImageName() override;
};
