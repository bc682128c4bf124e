/*
 * Makes the class known to the class registry and names the picture it shows.
 */
#include "app/inbox/tasks/WhoToReceiveReceiptsFromInboxTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(WhoToReceiveReceiptsFromInboxTaskViewController);

std::string WhoToReceiveReceiptsFromInboxTaskViewController::getImageName() {
    return "inbox_share_link_icon";
}
