#include "app/inbox/tasks/CopySubmitPolicySettingsListViewControllerDelegate.h"

#include "app/inbox/tasks/CopySubmitPolicySettingsListItem.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsModel.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsTableViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(CopySubmitPolicySettingsListViewControllerDelegate);

namespace {
constexpr double kContainerMargin = 10;
}  // namespace

int CopySubmitPolicySettingsListViewControllerDelegate::estimatedRowHeight(const std::string&) {
    return CELL_HEIGHT;
}

int CopySubmitPolicySettingsListViewControllerDelegate::sectionSpacing() {
    return 0;
}

void CopySubmitPolicySettingsListViewControllerDelegate::didCreateTableView(
    const std::shared_ptr<UITableView>& tableView) {
    tableView->setBackgroundColor(UIColor::whiteColor());
    tableView->setBounces(false);
    tableView->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    tableView->setRowHeight(UITableViewAutomaticDimension);
    tableView->setEstimatedRowHeight(CELL_HEIGHT);
}

int CopySubmitPolicySettingsListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&,
                                                                           const Value&) {
    return 0;
}

int CopySubmitPolicySettingsListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&,
                                                                            const Value&) {
    return 0;
}

void CopySubmitPolicySettingsListViewControllerDelegate::registerCells(
    const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
    registeredTypes_.clear();
    tableView->registerNib(UINib::nibWithNibName("CopySubmitPolicySettingsTableViewCell"), CELL_IDENTIFIER);
    registeredTypes_.insert(CELL_IDENTIFIER);
}

std::shared_ptr<BaseListItem> CopySubmitPolicySettingsListViewControllerDelegate::makeListItem(
    const Value& model) {
    auto item = CopySubmitPolicySettingsListItem::make(model);
    if (!item) return nullptr;
    // The page dequeues a row's cell under its type: every type shows the one cell.
    auto table = tableView_.lock();
    if (table && registeredTypes_.insert(item->type()).second)
        table->registerNib(UINib::nibWithNibName("CopySubmitPolicySettingsTableViewCell"), item->type());
    return item;
}

void CopySubmitPolicySettingsListViewControllerDelegate::configure(
    const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item, bool) {
    auto workspaceCell = std::dynamic_pointer_cast<CopySubmitPolicySettingsTableViewCell>(cell);
    auto workspaceItem = std::dynamic_pointer_cast<CopySubmitPolicySettingsListItem>(item);
    if (workspaceCell && workspaceItem)
        configureCopySubmitPolicySettingsCell(workspaceCell, *workspaceItem->copySubmitPolicySettingsModel());
}

void CopySubmitPolicySettingsListViewControllerDelegate::configureCopySubmitPolicySettingsCell(
    const std::shared_ptr<CopySubmitPolicySettingsTableViewCell>& cell,
    const CopySubmitPolicySettingsModel& model) {
    if (auto approver = cell->approverLabel()) approver->setText(model.approver());
    if (auto owners = cell->policyOwnersLabel()) owners->setText(model.policyOwnersText());
    cell->setPolicyOwnerAvatars(model.avatarURLs(), model.numberOfExtras());
    cell->setApproverAvatar(model.approverAvatarURL());
    cell->setContainerMargin(kContainerMargin);
}
