/*
 * Sets the font of a policy's name and the top margin of a policy card row.
 */
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UILabel.h"

// The policy lists' own looks among ListPagesStyler's: the policy card row and the policy name.

namespace {
constexpr double kPolicyCardTopMargin = 15;
}  // namespace

void ListPagesStyler::stylePolicyNameLabel(const std::shared_ptr<UILabel>& label, bool isActive) {
    // Active and inactive names differ only in weight, bold or regular; both are 17 in size and
    // share one colour.
    ListPagesStyler::styleLabel(
        label, isActive ? UIFontTallyvane::appFontBoldOfSize(17) : UIFontTallyvane::appFontRegularOfSize(17),
        UIColorTallyvane::textSupporting());
}

void ListPagesStyler::stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell) {
    if (!cell) return;
    ListPagesStyler::styleCardRowCell(cell);
    // Set after the shared card style, so the margin of 15 is the value that remains.
    if (auto c = cell->topMarginConstraint()) c->setConstant(kPolicyCardTopMargin);
}
