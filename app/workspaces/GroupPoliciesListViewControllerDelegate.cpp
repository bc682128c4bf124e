#include "app/workspaces/GroupPoliciesListViewControllerDelegate.h"

#include "app/lists/ListItemReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/workspaces/PolicyPlanCellFiller.h"
#include "app/workspaces/PolicyPlanListItem.h"
#include "app/workspaces/PolicyPlanViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(GroupPoliciesListViewControllerDelegate);

void GroupPoliciesListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    PoliciesListViewControllerDelegate::registerCells(tableView);
    tableView->registerNib(UINib::nibWithNibName("PolicyPlanViewCell"), POLICY_PLAN_CELL_ID);
}

std::shared_ptr<BaseListItem> GroupPoliciesListViewControllerDelegate::makeListItem(const Value& model) {
    if (ListItemReader::requiredString(model, "type") == POLICY_PLAN_CELL_ID)
        return std::make_shared<PolicyPlanListItem>(model);
    return PoliciesListViewControllerDelegate::makeListItem(model);
}

int GroupPoliciesListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    if (type == POLICY_PLAN_CELL_ID) return 370;
    return PoliciesListViewControllerDelegate::estimatedRowHeight(type);
}

void GroupPoliciesListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                        const std::shared_ptr<BaseListItem>& item,
                                                        bool isNewCell) {
    if (item && item->type() == POLICY_PLAN_CELL_ID) {
        auto planCell = std::dynamic_pointer_cast<PolicyPlanViewCell>(cell);
        auto planItem = std::dynamic_pointer_cast<PolicyPlanListItem>(item);
        if (planCell && planItem) return configurePlanCell(planCell, planItem);
    }
    PoliciesListViewControllerDelegate::configure(cell, item, isNewCell);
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
