/*
 * Sets up a one-button picture card through hooks that the base class calls, and renames its
 * dismiss button.
 */
#include "app/inbox/tasks/AddDepositAccountTaskViewController.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(AddDepositAccountTaskViewController);

std::string AddDepositAccountTaskViewController::getImageName() {
    return "inbox_deposit_setup";
}

UIViewContentMode AddDepositAccountTaskViewController::headerImageContentMode() {
    return UIViewContentMode::ScaleAspectFit;
}

void AddDepositAccountTaskViewController::setUpBottomView() {
    setUpPictureAndButton(true);
    // The title replaces the message once the picture and button have been set up.
    showTopTitleInsteadOfMessage();
}

void AddDepositAccountTaskViewController::viewDidLoad() {
    SubmitButtonImageTaskViewController::viewDidLoad();
    // Runs after the base class has loaded the view.
    retitleDismissButton(*this, "Hide");
}
