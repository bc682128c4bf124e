/*
 * Names the card's picture and builds its bottom area with the inherited picture-and-button
 * set-up, adding no state.
 */
#include "app/inbox/tasks/ApplyForTallyvaneCardTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(ApplyForTallyvaneCardTaskViewController);

std::string ApplyForTallyvaneCardTaskViewController::getImageName() {
    return "tallyvanecard_studio";
}

void ApplyForTallyvaneCardTaskViewController::setUpBottomView() {
    setUpPictureAndButton(false);
}
