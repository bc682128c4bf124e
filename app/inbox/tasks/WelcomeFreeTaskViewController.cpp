/*
 * Overrides the picture name and button title and leaves the bottom view to the inherited
 * setUpPictureAndButton.
 */
#include "app/inbox/tasks/WelcomeFreeTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(WelcomeFreeTaskViewController);

std::string WelcomeFreeTaskViewController::getImageName() {
    return "Free Plan";
}

std::optional<std::string> WelcomeFreeTaskViewController::buttonTitle() {
    return "Get Started";
}

void WelcomeFreeTaskViewController::setUpBottomView() {
    setUpPictureAndButton(false);
}
