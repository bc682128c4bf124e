/*
 * Drives a list page on which rows of every type are shown by one kind of workspace cell.
 * registerCells remembers the table, makeListItem then registers the cell's nib under each new row
 * type it meets, and the entry in rowKinds passes each cell with its item's model to
 * configureCopySubmitPolicySettingsCell. The set of registered types belongs to the remembered
 * table, so the two are replaced together.
 */
#include "app/inbox/tasks/CopySubmitPolicySettingsListViewControllerDelegate.h"

#include "app/inbox/tasks/CopySubmitPolicySettingsListItem.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsModel.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsTableViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(CopySubmitPolicySettingsListViewControllerDelegate);

namespace {
constexpr double kContainerMargin = 10;
}  // namespace

const ListRowKinds& CopySubmitPolicySettingsListViewControllerDelegate::rowKinds() const {
    using Self = CopySubmitPolicySettingsListViewControllerDelegate;
    // Built once and shared by all delegates, so the configuring function takes the delegate as an
    // argument instead of capturing one.
    static const ListRowKinds kinds =
        ListRowKinds(
            {ListRowKinds::row<Self, CopySubmitPolicySettingsTableViewCell, CopySubmitPolicySettingsListItem>(
                CELL_IDENTIFIER, "CopySubmitPolicySettingsTableViewCell", CELL_HEIGHT,
                [](Self& self, const auto& cell, const auto& item) {
                    self.configureCopySubmitPolicySettingsCell(cell, *item->copySubmitPolicySettingsModel());
                },
                {}, [](const Value& model) { return CopySubmitPolicySettingsListItem::make(model); })})
            .setOtherTypes(ListRowKinds::OtherTypes::AsFirstKind);
    return kinds;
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

void CopySubmitPolicySettingsListViewControllerDelegate::registerCells(
    const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
    // Starts afresh for each table, since a new table knows none of the types met before.
    // CELL_IDENTIFIER counts as done because the base call below deals with it.
    registeredTypes_ = {CELL_IDENTIFIER};
    ListViewControllerDelegate::registerCells(tableView);
}

std::shared_ptr<BaseListItem> CopySubmitPolicySettingsListViewControllerDelegate::makeListItem(
    const Value& model) {
    auto item = ListViewControllerDelegate::makeListItem(model);
    if (!item) return nullptr;
    // The page dequeues a row's cell under its type: every type shows the one cell.
    auto table = tableView_.lock();
    // The table is tested first so that a type is not marked as registered while there is no
    // table. insert() reports true for a new type alone: rows of types "a", "a", "b" lead to two
    // registrations, and a row of type "cell" to none.
    if (table && registeredTypes_.insert(item->type()).second)
        table->registerNib(UINib::nibWithNibName("CopySubmitPolicySettingsTableViewCell"), item->type());
    return item;
}

void CopySubmitPolicySettingsListViewControllerDelegate::configureCopySubmitPolicySettingsCell(
    const std::shared_ptr<CopySubmitPolicySettingsTableViewCell>& cell,
    const CopySubmitPolicySettingsModel& model) {
    // Cells are reused, so each value is set again for every row; a label that no longer exists is
    // passed over.
    if (auto approver = cell->approverLabel()) approver->setText(model.approver());
    if (auto owners = cell->policyOwnersLabel()) owners->setText(model.policyOwnersText());
    cell->setPolicyOwnerAvatars(model.avatarURLs(), model.numberOfExtras());
    cell->setApproverAvatar(model.approverAvatarURL());
    cell->setContainerMargin(kContainerMargin);
}
