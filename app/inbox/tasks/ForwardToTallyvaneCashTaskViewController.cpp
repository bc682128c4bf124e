/*
 * Sets up the shared picture-and-button card with a fixed image and wider banner padding.
 */
#include "app/inbox/tasks/ForwardToTallyvaneCashTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(ForwardToTallyvaneCashTaskViewController);

std::string ForwardToTallyvaneCashTaskViewController::getImageName() {
    return "brainstorm";
}

bool ForwardToTallyvaneCashTaskViewController::combinesTitleAndMessage() {
    return false;
}

void ForwardToTallyvaneCashTaskViewController::setUpBottomView() {
    // The padding is set before the call that builds the picture it applies to.
    setBannerVerticalPadding(96);
    setUpPictureAndButton(false);
}
