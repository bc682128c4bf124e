#include "app/capture/distance/OdometerListViewControllerDelegate.h"

#include <string>

#include "app/capture/distance/OdometerControllerReadingListItem.h"
#include "app/capture/distance/OdometerControllerReadingViewCell.h"
#include "app/uikit/UIAmountTextField.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(OdometerListViewControllerDelegate);

namespace {
// The odometer page's own row type, also its cell's reuse identifier.
struct ODOMETER {
    static const std::string& reading() {
        static const std::string type = "odometer.reading";
        return type;
    }
};

constexpr int kReadingEstimatedHeight = 100;

std::string typeOf(const Value& model) {
    const Value* type = model.find("type");
    return type && type->isString() ? type->asString() : "";
}
}  // namespace

void OdometerListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    ExpenseListViewControllerDelegate::registerCells(tableView);
    tableView->registerNib(UINib::nibWithNibName("OdometerControllerReadingViewCell"), ODOMETER::reading());
}

std::shared_ptr<BaseListItem> OdometerListViewControllerDelegate::makeListItem(const Value& model) {
    if (typeOf(model) == ODOMETER::reading())
        return std::make_shared<OdometerControllerReadingListItem>(model);
    return ExpenseListViewControllerDelegate::makeListItem(model);
}

int OdometerListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    if (type == ODOMETER::reading()) return kReadingEstimatedHeight;
    return ExpenseListViewControllerDelegate::estimatedRowHeight(type);
}

void OdometerListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                   const std::shared_ptr<BaseListItem>& item,
                                                   bool isNewCell) {
    if (item && item->type() == ODOMETER::reading()) {
        auto readingCell = std::dynamic_pointer_cast<OdometerControllerReadingViewCell>(cell);
        auto readingItem = std::dynamic_pointer_cast<OdometerControllerReadingListItem>(item);
        // A reading row whose cell is not the reading cell is left to the expense rows, which
        // log it as a row they cannot show.
        if (readingCell && readingItem) {
            configureReadingCell(readingCell, readingItem);
            return;
        }
    }
    ExpenseListViewControllerDelegate::configure(cell, item, isNewCell);
}

void OdometerListViewControllerDelegate::configureReadingCell(
    const std::shared_ptr<OdometerControllerReadingViewCell>& cell,
    const std::shared_ptr<OdometerControllerReadingListItem>& item) {
    cell->setOdometerImage(item->imageFilePath());
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (const auto& amount = cell->amountFieldComponent()) {
        if (auto field = amount->textField()) field->setText(item->text());
    }
    cell->setOnImageSelectedCallback(ScriptValue::fromWrappedValue(item->onImageSelectedCallback()));
    cell->setOnTextChangedCallback(ScriptValue::fromWrappedValue(item->onTextChangedCallback()));
    cell->setOnFocusChangedCallback(ScriptValue::fromWrappedValue(item->onFocusChangedCallback()));
    cell->setHasExtraBottomMargin(item->hasExtraBottomMargin());
}
