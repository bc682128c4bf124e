/*
 * Adapts the shared picture-and-button card by overriding its hooks: the bottom view is laid out
 * first and then the titles are switched, while the dismiss button is renamed on load.
 */
#include "app/inbox/tasks/EnableLocationServicesInboxTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(EnableLocationServicesInboxTaskViewController);

std::string EnableLocationServicesInboxTaskViewController::getImageName() {
    return "enable_location_services";
}

UIViewContentMode EnableLocationServicesInboxTaskViewController::headerImageContentMode() {
    return UIViewContentMode::ScaleAspectFit;
}

bool EnableLocationServicesInboxTaskViewController::combinesTitleAndMessage() {
    return false;
}

void EnableLocationServicesInboxTaskViewController::setUpBottomView() {
    setUpPictureAndButton(true);
    showTopTitleInsteadOfMessage();
}

void EnableLocationServicesInboxTaskViewController::viewDidLoad() {
    // The base class loads first, so its own set-up cannot replace the dismiss title given next.
    SubmitButtonImageTaskViewController::viewDidLoad();
    retitleDismissButton(*this, "No thanks");
}
