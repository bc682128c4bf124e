/*
 * Extends the multiple-choice card by one step, a longer title on the dismiss button.
 */
#include "app/inbox/tasks/ManagerWelcomeInboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(ManagerWelcomeInboxTaskViewController);

void ManagerWelcomeInboxTaskViewController::viewDidLoad() {
    VerticalMultipleChoiceInboxTaskViewController::viewDidLoad();
    // Either the card or its button may be absent, and then nothing is changed.
    auto button = genericInboxTask() ? genericInboxTask()->dismissButton() : nullptr;
    if (!button) return;
    // The long title is there from the first display, without a visible change.
    UIView::performWithoutAnimation([&button] {
        button->setTitle("No thanks, I only want to track my personal spend and expenses.",
                         UIControlStateNormal);
        // Laid out inside the block, since a layout left pending could run later with animations
        // on.
        button->layoutIfNeeded();
    });
}
