#pragma once

#include <string>

#include "app/account/settings/SettingsListViewControllerDelegate.h"
#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/report/tabs/ExpensesListViewControllerDelegate.h"

// The list page delegate of the control-row tests (page name "ControlRowsController"): the
// expense page's row table (its toggle, single-button, two-button footer and date-time rows),
// with the settings page's switch row ("generic_toggle_menu_item"), the expenses tab's
// placeholder and the loading row added, each filled by its production delegate.
class ControlRowsListViewControllerDelegate : public ExpenseListViewControllerDelegate {
public:
    const ListRowKinds& rowKinds() const override;
    int estimatedRowHeight(const std::string& type) override { return 60; }

private:
    SettingsListViewControllerDelegate settingsRows_;
    ExpensesListViewControllerDelegate expensesTabRows_;
};
