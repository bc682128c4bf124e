/*
 * Builds the two-button banner shown above the rows and returns the height it takes. The model is
 * checked before any view is made, so a refused model leaves the banner view untouched. The panel
 * receives the script function and the two answers; this code then sets only titles, colours and
 * Reject's visibility.
 */
#include "app/expense/page/GuidedReviewExpenseListViewControllerDelegate.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TwoChoicePanel.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"

TALLYVANE_REGISTER_CLASS(GuidedReviewExpenseListViewControllerDelegate);

int GuidedReviewExpenseListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                                      const Value& model) {
    Value onButtonTapped = ScriptDataReader::function(model, "onButtonTapped");
    auto rejectButtonHidden = ScriptDataReader::optionalBool(model, "rejectButtonHidden");
    // The optional is tested for presence, not for its value: a model with "rejectButtonHidden"
    // false passes and shows both buttons.
    if (!ScriptDataReader::isFunction(onButtonTapped) || !rejectButtonHidden) {
        DAVOLogManager::logHmmm(
            "The review banner needs 'onButtonTapped' and 'rejectButtonHidden'; none is shown");
        return 0;
    }
    auto panel = TwoChoicePanel::addChoicePanel(banner, onButtonTapped, "reject", "approve");
    if (!panel) return 0;
    auto reject = panel->leftButton();
    auto approve = panel->rightButton();
    ListPagesStyler::styleDangerButton(reject);
    reject->setTitle("Reject", UIControlStateNormal);
    reject->setHidden(*rejectButtonHidden);
    ListPagesStyler::styleSuccessButton(approve);
    approve->setTitle("Approve", UIControlStateNormal);
    // A hidden view still takes part in Auto Layout, so Approve gets a leading constraint of its
    // own here.
    if (*rejectButtonHidden)
        approve->leadingAnchor().constraintEqualToAnchor(panel->leadingAnchor(), 20)->setActive(true);
    return 60;
}
