/*
 * Swaps what closes the bottom view of a text field task: the button lets go of the bottom edge,
 * and a disclosure label below it takes its place.
 */
#include "app/inbox/tasks/ActivateTallyvaneCardViewController.h"

#include "app/inbox/TextFieldBottomView.h"
#include "app/inbox/tasks/TaskWithTallyvaneCard.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ActivateTallyvaneCardViewController);

namespace {
constexpr double kButtonToDisclosureGap = 12;
}  // namespace

void ActivateTallyvaneCardViewController::configureBottomView(
    const std::shared_ptr<TextFieldBottomView>& bottomView) {
    // This comes first, because a button still held to the bottom edge would conflict with the
    // label that has to fit beneath it.
    bottomView->buttonBottomConstraint()->setActive(false);
    auto label = TaskWithTallyvaneCard::makeCardDisclosureLabel();
    // The label must be inside the view before its constraints are activated, as both ends of a
    // constraint need a common ancestor.
    UIViewTallyvane::addSubviewsForAutoLayout(bottomView, {label});
    NSLayoutConstraint::activateConstraints({
        label->leadingAnchor().constraintEqualToAnchor(bottomView->leadingAnchor()),
        label->trailingAnchor().constraintEqualToAnchor(bottomView->trailingAnchor()),
        label->topAnchor().constraintEqualToAnchor(bottomView->button()->bottomAnchor(),
                                                   kButtonToDisclosureGap),
        label->bottomAnchor().constraintEqualToAnchor(bottomView->bottomAnchor()),
    });
    bottomView->layoutIfNeeded();
}
