/*
 * Supplies the base card's choices: the picture's name, a title kept apart from the message, and a
 * bottom view left wholly to setUpPictureAndButton.
 */
#include "app/inbox/tasks/PromoteInvoicesTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(PromoteInvoicesTaskViewController);

std::string PromoteInvoicesTaskViewController::getImageName() {
    return "img_meeting";
}

bool PromoteInvoicesTaskViewController::combinesTitleAndMessage() {
    return false;
}

void PromoteInvoicesTaskViewController::setUpBottomView() {
    setUpPictureAndButton(false);
}
