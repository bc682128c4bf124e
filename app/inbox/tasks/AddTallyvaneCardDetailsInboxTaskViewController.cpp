/*
 * Reuses the base card's whole bottom view and changes just the picture and the text above it,
 * swapping in the title after the base set-up.
 */
#include "app/inbox/tasks/AddTallyvaneCardDetailsInboxTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(AddTallyvaneCardDetailsInboxTaskViewController);

std::string AddTallyvaneCardDetailsInboxTaskViewController::getImageName() {
    return "tallyvanecard_studio";
}

void AddTallyvaneCardDetailsInboxTaskViewController::setUpBottomView() {
    TallyvaneCardImageTaskViewController::setUpBottomView();
    showTopTitleInsteadOfMessage();
}
