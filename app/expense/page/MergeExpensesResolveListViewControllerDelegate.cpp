/*
 * Builds the banner for deciding on a merge and returns its height. Both model values are read and
 * checked first, then the panel is created with the function and the two answers, and last the
 * buttons are styled. Every path that builds no panel returns 0.
 */
#include "app/expense/page/MergeExpensesResolveListViewControllerDelegate.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TwoChoicePanel.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"

TALLYVANE_REGISTER_CLASS(MergeExpensesResolveListViewControllerDelegate);

int MergeExpensesResolveListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                                       const Value& model) {
    Value onButtonTapped = ScriptDataReader::function(model, "onButtonTapped");
    auto mergeButtonEnabled = ScriptDataReader::optionalBool(model, "mergeButtonEnabled");
    // Only a missing or mistyped flag stops the banner. With "mergeButtonEnabled" false the
    // optional still holds a value, so the banner is built.
    if (!ScriptDataReader::isFunction(onButtonTapped) || !mergeButtonEnabled) {
        DAVOLogManager::logHmmm(
            "The merge banner needs 'onButtonTapped' and 'mergeButtonEnabled'; none is shown");
        return 0;
    }
    auto panel = TwoChoicePanel::addChoicePanel(banner, onButtonTapped, "ignore", "merge");
    if (!panel) return 0;
    auto ignore = panel->leftButton();
    auto merge = panel->rightButton();
    ListPagesStyler::styleIgnoreButton(ignore);
    ListPagesStyler::styleMergeExpenseButton(merge, *mergeButtonEnabled);
    return 60;
}
