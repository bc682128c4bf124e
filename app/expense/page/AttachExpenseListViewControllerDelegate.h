#pragma once

#include <memory>

#include "app/report/tabs/ExpensesListViewControllerDelegate.h"

// The rows of the expenses list on the page that picks an expense to attach
// ("AttachExpenseController"). Its placeholder shows an upload picture that takes taps.
class AttachExpenseListViewControllerDelegate : public ExpensesListViewControllerDelegate {
public:
    // The tab's filling, then "empty-upload-receipt"; a tap on the picture calls the row's
    // "onButtonTapCallback" without arguments (nothing without one). Refilling the cell
    // replaces the action, so a tap acts for the row last shown.
    void configurePlaceholderCell(const std::shared_ptr<GenericPlaceholderViewCell>& cell,
                                  const std::shared_ptr<GenericPlaceholderListItem>& item) override;
};
