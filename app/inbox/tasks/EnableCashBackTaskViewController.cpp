/*
 * Supplies a fixed picture name and keeps the title apart from the message, leaving all other
 * behaviour to the base class.
 */
#include "app/inbox/tasks/EnableCashBackTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(EnableCashBackTaskViewController);

std::string EnableCashBackTaskViewController::getImageName() {
    return "img_cashback";
}

bool EnableCashBackTaskViewController::combinesTitleAndMessage() {
    return false;
}
