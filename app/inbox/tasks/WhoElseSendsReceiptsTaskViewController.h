#pragma once

#include <string>

#include "app/inbox/tasks/EnableLocationServicesInboxTaskViewController.h"

// The inbox card that asks who else sends the user receipts (type "WhoElseSendsReceipts"): the
// location card's layout, titles and answer with the picture "inbox_share_link_icon". Main thread
// only.
class WhoElseSendsReceiptsTaskViewController : public EnableLocationServicesInboxTaskViewController {
public:
    using EnableLocationServicesInboxTaskViewController::EnableLocationServicesInboxTaskViewController;

    std::string getImageName() override;
};
