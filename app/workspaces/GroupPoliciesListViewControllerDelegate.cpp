/*
 * Adds a plan card row to the row kinds inherited from the workspace list and fills and styles its
 * cells. The inherited kinds keep their own handlers.
 */
#include "app/workspaces/GroupPoliciesListViewControllerDelegate.h"

#include "app/lists/ListRowKinds.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/workspaces/PolicyPlanCellFiller.h"
#include "app/workspaces/PolicyPlanListItem.h"
#include "app/workspaces/PolicyPlanViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(GroupPoliciesListViewControllerDelegate);

const ListRowKinds& GroupPoliciesListViewControllerDelegate::rowKinds() const {
    using Self = GroupPoliciesListViewControllerDelegate;
    // Built once, on the first call, and shared by every instance afterwards. That suits it
    // because the row type's text is the same in each instance and the handler is named by member
    // pointer, not bound to one object.
    static const ListRowKinds kinds = PoliciesListViewControllerDelegate::rowKinds().extendedBy({
        ListRowKinds::row(POLICY_PLAN_CELL_ID, "PolicyPlanViewCell", 370, &Self::configurePlanCell),
    });
    return kinds;
}
void GroupPoliciesListViewControllerDelegate::configurePlanCell(
    const std::shared_ptr<PolicyPlanViewCell>& cell, const std::shared_ptr<PolicyPlanListItem>& item) {
    PolicyPlanCellFiller::fill(cell, item);
    if (item->isSectionFooter()) {
        ListPagesStyler::styleCardBottomRowCell(cell);
    } else {
        ListPagesStyler::styleCardBodyCell(cell);
    }
}
