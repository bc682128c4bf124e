/*
 * Overrides the picture name alone, so layout and dismiss title follow the deposit card.
 */
#include "app/inbox/tasks/AddWithdrawalAccountTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(AddWithdrawalAccountTaskViewController);

std::string AddWithdrawalAccountTaskViewController::getImageName() {
    return "inbox_withdrawal";
}
