/*
 * Supplies the disclosure label as the one extra view of the multiple-choice layout.
 */
#include "app/inbox/tasks/ValidateTallyvaneCardTokenRequestTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/TaskWithTallyvaneCard.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ValidateTallyvaneCardTokenRequestTaskViewController);

std::vector<std::shared_ptr<UIView>> ValidateTallyvaneCardTokenRequestTaskViewController::extraViews() {
    auto label = TaskWithTallyvaneCard::makeCardDisclosureLabel();
    // The label joins the bottom content view before it is returned, so the caller receives a view
    // that already has its superview.
    genericInboxTask()->taskContentBottomView()->addSubview(label);
    return {label};
}
