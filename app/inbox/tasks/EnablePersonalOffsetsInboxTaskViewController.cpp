/*
 * Lays out a padded banner with a button, then has InboxHeadlineStyler reshape the message text.
 */
#include "app/inbox/tasks/EnablePersonalOffsetsInboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/InboxHeadlineStyler.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(EnablePersonalOffsetsInboxTaskViewController);

std::string EnablePersonalOffsetsInboxTaskViewController::getImageName() {
    return "dovrel_mobile_banner";
}

void EnablePersonalOffsetsInboxTaskViewController::setUpBottomView() {
    setBannerVerticalPadding(96);
    setUpPictureAndButton(false);
}

void EnablePersonalOffsetsInboxTaskViewController::setUpTaskView() {
    // The base set-up comes first because restyle works on the text the label holds at that
    // moment. The first sentence and its space take 26 units; the whole headline takes 42, so its
    // end moves to 43 once the first break is in.
    SubmitButtonImageTaskViewController::setUpTaskView();
    // After the first sentence, then after the space that ends the headline (one break later).
    InboxHeadlineStyler::restyle(*genericInboxTask()->aidwrightMessageLabel(), headline,
                                 {{26, "\n"}, {43, "\n\n"}});
}
