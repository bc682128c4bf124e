/*
 * Changes the placeholder row of the expenses list by letting the base class fill the cell and
 * then putting its own picture and tap action on the icon.
 */
#include "app/expense/page/AttachExpenseListViewControllerDelegate.h"

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/runtime/ScriptValue.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"

TALLYVANE_REGISTER_CLASS(AttachExpenseListViewControllerDelegate);

void AttachExpenseListViewControllerDelegate::configurePlaceholderCell(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item) {
    // Runs first, so the picture set below is the one that stays.
    ExpensesListViewControllerDelegate::configurePlaceholderCell(cell, item);
    auto icon = cell->iconImageView();
    // A cell without an icon view keeps the base filling and gets no tap action.
    if (!icon) return;
    icon->setImage(UIImage::imageNamed("empty-upload-receipt"));
    // The row model is read at the tap, as the row's function then stands.
    UIViewTallyvane::addTouchUpInsideAction(icon, [item] {
        // The action shares ownership of the item, so the row's model is still there at a tap
        // however late it comes.
        Value callback = item->onButtonTapCallback();
        if (callback.isScript()) VAVIVE::callFunction(ScriptValue::fromWrappedValue(callback));
    });
}
