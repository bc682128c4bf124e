/*
 * Names the picture for a one-button card and sets its banner padding before the base class's
 * helper builds the picture and button.
 */
#include "app/inbox/tasks/AddReceiptsAddressTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(AddReceiptsAddressTaskViewController);

std::string AddReceiptsAddressTaskViewController::getImageName() {
    return "inbox_man_walking";
}

void AddReceiptsAddressTaskViewController::setUpBottomView() {
    setBannerVerticalPadding(96);
    setUpPictureAndButton(false);
}
