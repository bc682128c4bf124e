/*
 * Runs the inherited button-choice setup first and replaces the dismiss button's title afterwards,
 * so the new wording goes onto a view that has already loaded.
 */
#include "app/inbox/tasks/SetActivePolicyInboxTaskViewController.h"

#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(SetActivePolicyInboxTaskViewController);

void SetActivePolicyInboxTaskViewController::viewDidLoad() {
    MultiButtonInboxTaskViewController::viewDidLoad();
    SubmitButtonImageTaskViewController::retitleDismissButton(*this,
                                                              "I don't want to use any of these right now");
}
