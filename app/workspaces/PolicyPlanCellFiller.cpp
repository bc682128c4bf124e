/*
 * Copies one plan row into a plan card in two passes. The first writes texts, icon, price, button
 * title and tap action straight into the cell's outlets; the second hands the same outlets to
 * AccountSettingsStyler with the row's flags. An outlet that is gone is skipped in the first pass.
 */
#include "app/workspaces/PolicyPlanCellFiller.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/AccountSettingsStyler.h"
#include "app/uikit/UIViewTallyvane.h"
#include "app/workspaces/PolicyPlanListItem.h"
#include "app/workspaces/PolicyPlanViewCell.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

void PolicyPlanCellFiller::fill(const std::shared_ptr<PolicyPlanViewCell>& cell,
                                const std::shared_ptr<PolicyPlanListItem>& item) {
    if (!cell || !item) return;
    // Read once, so that the label's text and the flag given to stylePlanCell below come from the
    // same reading. No price means an empty label and a flag of true.
    auto price = item->priceText();
    if (auto label = cell->policyTypeLabel()) label->setText(item->policyType());
    if (auto label = cell->policyDescriptionLabel()) label->setText(item->description());
    if (auto icon = cell->policyIconImageView()) icon->setImage(UIImage::imageNamed(item->iconName()));
    if (auto label = cell->priceLabel()) label->setText(price.value_or(""));
    auto button = cell->actionButton();
    if (button) {
        button->setTitle(item->buttonText(), UIControlStateNormal);
        // The action keeps this filling's row, replacing the one of the cell's earlier row.
        UIViewTallyvane::addTouchUpInsideAction(button, [item] {
            // Looked up at the tap, not while filling; a row without a script function makes the
            // tap do nothing.
            Value callback = item->onButtonPressedCallback();
            if (callback.isScript()) VAVIVE::callFunction(ScriptValue::fromWrappedValue(callback));
        });
    }
    AccountSettingsStyler::stylePlanCardContent(cell->policyTypeLabel(), cell->policyDescriptionLabel(),
                                                item->isButtonSelectable(), button,
                                                cell->checkmarkImageView());
    AccountSettingsStyler::stylePlanCell(cell, item->isSectionFooter(), item->isSectionHeader(),
                                         !price.has_value(), item->isSelected());
}
