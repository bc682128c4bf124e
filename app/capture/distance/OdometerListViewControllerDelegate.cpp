/*
 * Adds the odometer reading row to the rows of the expense page. rowKinds ties the row type to its
 * nib and to configureReadingCell, which copies one list item into one cell.
 */
#include "app/capture/distance/OdometerListViewControllerDelegate.h"

#include "app/capture/distance/OdometerControllerReadingListItem.h"
#include "app/capture/distance/OdometerControllerReadingViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/uikit/UIAmountTextField.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(OdometerListViewControllerDelegate);

const ListRowKinds& OdometerListViewControllerDelegate::rowKinds() const {
    using Self = OdometerListViewControllerDelegate;
    // Built on the first call and then shared. The base is named explicitly: a plain rowKinds()
    // call is virtual and would re-enter this function while the static is still being
    // initialised.
    static const ListRowKinds kinds = ExpenseListViewControllerDelegate::rowKinds().extendedBy({
        ListRowKinds::row("odometer.reading", "OdometerControllerReadingViewCell", 100,
                          &Self::configureReadingCell),
    });
    return kinds;
}

void OdometerListViewControllerDelegate::configureReadingCell(
    const std::shared_ptr<OdometerControllerReadingViewCell>& cell,
    const std::shared_ptr<OdometerControllerReadingListItem>& item) {
    // Every part is written on each pass, with or without a photo, since a reused cell still holds
    // the earlier row's content and functions.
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
