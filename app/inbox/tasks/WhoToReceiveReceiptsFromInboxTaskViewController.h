#pragma once

#include <string>

#include "app/inbox/tasks/EnableLocationServicesInboxTaskViewController.h"

// The inbox card that asks whom the user receives receipts from; the button only reports the press
// (type "WhoToReceiveReceiptsFrom"): the location card's layout, titles and answer with the picture
// "inbox_share_link_icon". Main thread only.
class WhoToReceiveReceiptsFromInboxTaskViewController : public EnableLocationServicesInboxTaskViewController {
public:
    using EnableLocationServicesInboxTaskViewController::EnableLocationServicesInboxTaskViewController;

    std::string getImageName() override;
};
