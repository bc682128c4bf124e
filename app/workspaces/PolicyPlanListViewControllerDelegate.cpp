/*
 * Connects rows of type "policy_plan" to their cell class and to the method that fills them. The
 * table from rowKinds() names configurePlanCell, which runs the shared filling and then picks a
 * card style from the row's section flags.
 */
#include "app/workspaces/PolicyPlanListViewControllerDelegate.h"

#include "app/lists/ListRowKinds.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/workspaces/PolicyPlanCellFiller.h"
#include "app/workspaces/PolicyPlanListItem.h"
#include "app/workspaces/PolicyPlanViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(PolicyPlanListViewControllerDelegate);

int PolicyPlanListViewControllerDelegate::sectionSpacing() {
    return 0;
}

// The table is built on the first call and shared by later calls, whichever instance makes them,
// so nothing in it may depend on one instance's state. The 80 is an estimate; the card's own
// layout comes to 10 + 300 + 10 = 320.
const ListRowKinds& PolicyPlanListViewControllerDelegate::rowKinds() const {
    using Self = PolicyPlanListViewControllerDelegate;
    static const ListRowKinds kinds =
        ListRowKinds(
            {ListRowKinds::row(POLICY_PLAN_CELL_ID, "PolicyPlanViewCell", 80, &Self::configurePlanCell)})
            .setOtherTypesHeight(10)
            .setUnfilledLine("Unable to find proper handled for cell of type");
    return kinds;
}
void PolicyPlanListViewControllerDelegate::configurePlanCell(
    const std::shared_ptr<PolicyPlanViewCell>& cell, const std::shared_ptr<PolicyPlanListItem>& item) {
    PolicyPlanCellFiller::fill(cell, item);
    // The footer is tested first, so a group's single card, both header and footer, gets the
    // bottom style.
    if (item->isSectionFooter()) {
        ListPagesStyler::styleCardBottomRowCell(cell);
    } else if (item->isSectionHeader()) {
        ListPagesStyler::styleCardTopRowCell(cell);
    } else {
        ListPagesStyler::styleCardBodyCell(cell);
    }
}
