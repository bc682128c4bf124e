/*
 * Supplies the picture name; the rest of the card is inherited unchanged.
 */
#include "app/inbox/tasks/AddToWalletTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(AddToWalletTaskViewController);

std::string AddToWalletTaskViewController::getImageName() {
    return "Tallyvane Card";
}
