#include "app/capture/distance/GPSListViewControllerDelegate.h"

#include <functional>
#include <vector>

#include "app/capture/distance/GPSControllerDistanceListItem.h"
#include "app/capture/distance/GPSControllerDistanceViewCell.h"
#include "app/capture/distance/GPSControllerFooterListItem.h"
#include "app/capture/distance/GPSControllerFooterViewCell.h"
#include "app/expense/rows/ExpenseControllerHeaderListItem.h"
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"
#include "app/lists/GenericLabelListItem.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericPickerListItem.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/lists/InertListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ExpensePagesStyler.h"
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
    cell.expenseTypeDetailsLabel()->setText(item.expenseTypeDetails().value_or(""));
    cell.pendingLabelContainer()->setHidden(!item.isPendingExpense());
    cell.setStatus(item.status());
    ExpensePagesStyler::styleHeaderCard(cell.sharedFromThis<ExpenseControllerHeaderViewCell>());
    cell.setOnStatusLabelTappedCallback(ScriptValue());
}

void configureDistanceCell(GPSControllerDistanceViewCell& cell, const GPSControllerDistanceListItem& item) {
    if (auto value = cell.distanceTraveled()) value->setText(item.distanceTraveled());
    if (auto unit = cell.distanceUnit()) unit->setText(item.distanceUnit());
}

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
    cell.setOnOptionIndexChanged(ScriptValue::fromWrappedValue(item.onItemChanged()));
}

void configureFooterCell(GPSControllerFooterViewCell& cell, const GPSControllerFooterListItem& item) {
    cell.configure(item);
}

struct RowKind {
    const std::string& type;
    const char* cellClass;  // also the nib's name
    int estimatedHeight;
    std::function<std::shared_ptr<BaseListItem>(const Value&)> makeItem;
    // False when the cell or the model is not of the kind's classes.
    std::function<bool(const std::shared_ptr<UITableViewCell>&, const std::shared_ptr<BaseListItem>&)> fill;
};

template <class Cell, class Item>
RowKind kind(const std::string& type, const char* cellClass, int height, void (*own)(Cell&, const Item&)) {
    return {type, cellClass, height, [](const Value& model) { return std::make_shared<Item>(model); },
            [own](const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item) {
                auto typedCell = std::dynamic_pointer_cast<Cell>(cell);
                auto typedItem = std::dynamic_pointer_cast<Item>(item);
                if (!typedCell || !typedItem) return false;
                own(*typedCell, *typedItem);
                return true;
            }};
}

// In registration order.
const std::vector<RowKind>& rowKinds() {
    static const std::vector<RowKind> kinds = {
        kind(Items::GPS::header, "ExpenseControllerHeaderViewCell", 50, &configureHeaderCell),
        kind(Items::GPS::distance, "GPSControllerDistanceViewCell", 500, &configureDistanceCell),
        kind(Items::GENERIC::labelField, "GenericLabelViewCell", 240, &configureLabelCell),
        kind(Items::GPS::footer, "GPSControllerFooterViewCell", 120, &configureFooterCell),
        kind(Items::GENERIC::picker, "GenericPickerViewCell", 120, &configurePickerCell),
    };
    return kinds;
}

const RowKind* rowKind(const std::string& type) {
    for (const auto& kind : rowKinds()) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

void logUnhandled(const std::string& type) {
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
}
}  // namespace

void GPSListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    for (const auto& kind : rowKinds())
        tableView->registerNib(UINib::nibWithNibName(kind.cellClass), kind.type);
}

std::shared_ptr<BaseListItem> GPSListViewControllerDelegate::makeListItem(const Value& model) {
    const Value* typeValue = model.find("type");
    std::string type = typeValue && typeValue->isString() ? typeValue->asString() : "";
    if (const RowKind* kind = rowKind(type)) return kind->makeItem(model);
    logUnhandled(type);
    return std::make_shared<InertListItem>(model);
}

int GPSListViewControllerDelegate::sectionSpacing() {
    return 0;
}

int GPSListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    const RowKind* kind = rowKind(type);
    return kind ? kind->estimatedHeight : 0;
}

void GPSListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                              const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    const RowKind* kind = rowKind(type);
    if (kind && kind->fill(cell, item)) return;
    logUnhandled(type);
}

int GPSListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int GPSListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}
