/*
 * Registers the class with the class registry and supplies the card's picture name.
 */
#include "app/inbox/tasks/WhoElseSendsReceiptsTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(WhoElseSendsReceiptsTaskViewController);

std::string WhoElseSendsReceiptsTaskViewController::getImageName() {
    return "inbox_share_link_icon";
}
