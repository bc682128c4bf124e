#pragma once

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The expense rows under the page name of expenses the user does not own; it shows every row as the expense
// page does.
class NonOwnedExpenseListViewControllerDelegate : public ExpenseListViewControllerDelegate {};
