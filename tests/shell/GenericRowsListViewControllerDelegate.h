#pragma once

#include <string>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The list page delegate of the generic-row tests (page name "GenericRowsController"): the
// expense page's row table, which fills each generic row in the order its page relies on, on
// a list page.
class GenericRowsListViewControllerDelegate : public ExpenseListViewControllerDelegate {
public:
    int estimatedRowHeight(const std::string& type) override { return 58; }
};
