#pragma once

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The expense rows of the page that lets the user correct an expense's violating fields, on an expense page
// or a list page; it shows every row as the expense page does.
class FixExpenseViolationsListViewControllerDelegate : public ExpenseListViewControllerDelegate {};
