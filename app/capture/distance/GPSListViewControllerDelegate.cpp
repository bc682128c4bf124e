/*
 * Ties each row type of the page to a cell class, a height and a fill function that copies one
 * list item into one cell. rowKinds() holds the table, and kind() wraps each typed fill in the
 * generic form the table takes. The fills keep nothing between calls: each reads its values from
 * the item again and writes them over what a reused cell showed before.
 */
#include "app/capture/distance/GPSListViewControllerDelegate.h"

#include "app/capture/distance/GPSControllerDistanceListItem.h"
#include "app/capture/distance/GPSControllerDistanceViewCell.h"
#include "app/capture/distance/GPSControllerFooterListItem.h"
#include "app/capture/distance/GPSControllerFooterViewCell.h"
#include "app/expense/ExpensePagesStyler.h"
#include "app/expense/rows/ExpenseControllerHeaderListItem.h"
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"
#include "app/lists/GenericLabelListItem.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericPickerListItem.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(GPSListViewControllerDelegate);

namespace {
using Items = GPSListViewControllerDelegate::ITEMS;

// The fills, one per row kind. The header is the expense page's card without its pill
// callback: this page hears no taps on the pill, also when the cell showed another row before.
void configureHeaderCell(ExpenseControllerHeaderViewCell& cell, const ExpenseControllerHeaderListItem& item) {
    cell.setAvatarFilePath(item.avatarFilePath());
    cell.titleLabel()->setText(item.title());
    cell.setExpenseType(item.expenseType());
    // An item without details still writes an empty text; otherwise a reused cell would go on
    // showing the details of its previous row.
    cell.expenseTypeDetailsLabel()->setText(item.expenseTypeDetails().value_or(""));
    cell.pendingLabelContainer()->setHidden(!item.isPendingExpense());
    cell.setStatus(item.status());
    ExpensePagesStyler::styleHeaderCard(cell.sharedFromThis<ExpenseControllerHeaderViewCell>());
    cell.setOnStatusLabelTappedCallback(ScriptValue());
}

void configureDistanceCell(GPSControllerDistanceViewCell& cell, const GPSControllerDistanceListItem& item) {
    // A missing label is skipped and the other one is still filled.
    if (auto value = cell.distanceTraveled()) value->setText(item.distanceTraveled());
    if (auto unit = cell.distanceUnit()) unit->setText(item.distanceUnit());
}

// Unlike the distance and picker fills, this one uses its labels directly, so both must exist
// before the cell is filled.
void configureLabelCell(GenericLabelViewCell& cell, const GenericLabelListItem& item) {
    cell.titleLabel()->setText(item.title());
    cell.contentLabel()->setText(item.text());
    ExpensePagesStyler::styleInfoLabel(cell.sharedFromThis<GenericLabelViewCell>());
}

// The options first: the index reads them.
void configurePickerCell(GenericPickerViewCell& cell, const GenericPickerListItem& item) {
    if (auto title = cell.titleLabel()) title->setText(item.title());
    cell.setOptions(item.options());
    cell.setCurrentIndex(item.currentIndex());
    // Set on each fill, so a reused cell reports to the function of the row it shows now, not to
    // that of an earlier one.
    cell.setOnOptionIndexChanged(ScriptValue::fromWrappedValue(item.onItemChanged()));
}

// Gives the footer the same signature as the other fills, so that kind() can take it; the cell
// does the work itself.
void configureFooterCell(GPSControllerFooterViewCell& cell, const GPSControllerFooterListItem& item) {
    cell.configure(item);
}

// A kind filled by one of the fills above.
template <class Cell, class Item>
ListRowKinds::Kind kind(const std::string& type, const char* cellClass, int height,
                        void (*fill)(Cell&, const Item&)) {
    // Only the plain function pointer is captured, by value, so the entry depends on no delegate.
    // The delegate argument goes unused because the fills need just the cell and the item, and
    // both are dereferenced, so neither may be null.
    return ListRowKinds::row<ListViewControllerDelegate, Cell, Item>(
        type, cellClass, height,
        [fill](ListViewControllerDelegate&, const std::shared_ptr<Cell>& cell,
               const std::shared_ptr<Item>& item) { fill(*cell, *item); });
}
}  // namespace

// In registration order.
const ListRowKinds& GPSListViewControllerDelegate::rowKinds() const {
    // Built on the first call and then shared by all instances, so nothing belonging to one
    // delegate may go in here. The cell and item types are deduced from the fill, while the class
    // name is plain text: when changing a row, keep the two in step by hand, as the compiler does
    // not compare them.
    static const ListRowKinds kinds = ListRowKinds({
        kind(Items::GPS::header, "ExpenseControllerHeaderViewCell", 50, &configureHeaderCell),
        kind(Items::GPS::distance, "GPSControllerDistanceViewCell", 500, &configureDistanceCell),
        kind(Items::GENERIC::labelField, "GenericLabelViewCell", 240, &configureLabelCell),
        kind(Items::GPS::footer, "GPSControllerFooterViewCell", 120, &configureFooterCell).carryingOwnLook(),
        kind(Items::GENERIC::picker, "GenericPickerViewCell", 120, &configurePickerCell),
    });
    return kinds;
}

int GPSListViewControllerDelegate::sectionSpacing() {
    return 0;
}
