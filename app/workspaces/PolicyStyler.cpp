/*
 * Supplies the workspace-specific looks behind ListPagesStyler's policy operations, building on
 * its general label and card styles.
 */
#include "app/workspaces/PolicyStyler.h"

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kPolicyCardTopMargin = 15;

// Nothing reads this constant; it exists for its initialiser, which registers PolicyStyler at
// load. Without it these looks would not be set.
[[maybe_unused]] const bool kPolicyListLooksSet = PolicyListLooks::setSharedAtLoad<PolicyStyler>();
}  // namespace

void PolicyStyler::stylePolicyNameLabel(const std::shared_ptr<UILabel>& label, bool isActive) const {
    ListPagesStyler::styleLabel(
        label, isActive ? UIFontTallyvane::appFontBoldOfSize(17) : UIFontTallyvane::appFontRegularOfSize(17),
        UIColorTallyvane::textSupporting());
}

void PolicyStyler::stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell) const {
    if (!cell) return;
    ListPagesStyler::styleCardRowCell(cell);
    // Comes after the shared row style so that 15 is the margin that stays.
    if (auto c = cell->topMarginConstraint()) c->setConstant(kPolicyCardTopMargin);
}
