#pragma once

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The expense rows under the page name of time expenses; it shows every row as the expense page does.
class TimeListViewControllerDelegate : public ExpenseListViewControllerDelegate {};
