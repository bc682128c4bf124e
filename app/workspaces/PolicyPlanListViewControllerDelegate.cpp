#include "app/workspaces/PolicyPlanListViewControllerDelegate.h"

#include "app/lists/InertListItem.h"
#include "app/lists/ListItemReader.h"
#include "app/runtime/DAVOLogManager.h"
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

int PolicyPlanListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int PolicyPlanListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

void PolicyPlanListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("PolicyPlanViewCell"), POLICY_PLAN_CELL_ID);
}

std::shared_ptr<BaseListItem> PolicyPlanListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    if (type == POLICY_PLAN_CELL_ID) return std::make_shared<PolicyPlanListItem>(model);
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
    return std::make_shared<InertListItem>(model);
}

int PolicyPlanListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    return type == POLICY_PLAN_CELL_ID ? 80 : 10;
}

void PolicyPlanListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                     const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    if (type == POLICY_PLAN_CELL_ID) {
        auto planCell = std::dynamic_pointer_cast<PolicyPlanViewCell>(cell);
        auto planItem = std::dynamic_pointer_cast<PolicyPlanListItem>(item);
        if (planCell && planItem) return configurePlanCell(planCell, planItem);
    }
    DAVOLogManager::logHmmm("Unable to find proper handled for cell of type '" + type + "'");
}

void PolicyPlanListViewControllerDelegate::configurePlanCell(
    const std::shared_ptr<PolicyPlanViewCell>& cell, const std::shared_ptr<PolicyPlanListItem>& item) {
    PolicyPlanCellFiller::fill(cell, item);
    if (item->isSectionFooter()) {
        ListPagesStyler::styleCardBottomRowCell(cell);
    } else if (item->isSectionHeader()) {
        ListPagesStyler::styleCardTopRowCell(cell);
    } else {
        ListPagesStyler::styleCardBodyCell(cell);
    }
}
