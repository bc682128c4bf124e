/*
 * Builds a one-button picture card and then restyles the opening headline of its message.
 */
#include "app/inbox/tasks/AidwrightTravelIntroTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/InboxHeadlineStyler.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(AidwrightTravelIntroTaskViewController);

std::string AidwrightTravelIntroTaskViewController::getImageName() {
    return "inbox_aidwright_travel";
}

void AidwrightTravelIntroTaskViewController::setUpBottomView() {
    setUpPictureAndButton(false);
}

// The base set-up runs first because the restyling works on the message label's text. The headline
// has 19 characters and the space is at index 19, so offset 20 is where the next sentence begins.
void AidwrightTravelIntroTaskViewController::setUpTaskView() {
    SubmitButtonImageTaskViewController::setUpTaskView();
    // The break goes after the space that follows the headline.
    InboxHeadlineStyler::restyle(*genericInboxTask()->aidwrightMessageLabel(), headline, {{20, "\n\n"}});
}
