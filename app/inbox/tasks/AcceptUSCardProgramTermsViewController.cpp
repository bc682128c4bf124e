/*
 * Chooses the picture and the text layout for a one-button card that the base class builds; the
 * banner padding is set before the picture and button are made.
 */
#include "app/inbox/tasks/AcceptUSCardProgramTermsViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(AcceptUSCardProgramTermsViewController);

std::string AcceptUSCardProgramTermsViewController::getImageName() {
    return "tallyvanecard_studio";
}

bool AcceptUSCardProgramTermsViewController::combinesTitleAndMessage() {
    return false;
}

void AcceptUSCardProgramTermsViewController::setUpBottomView() {
    setBannerVerticalPadding(96);
    setUpPictureAndButton(false);
}
