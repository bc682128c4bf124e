#pragma once

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The expense rows under the page name of distance expenses; it shows every row as the expense
// page does, and other distance pages derive from it.
class DistanceListViewControllerDelegate : public ExpenseListViewControllerDelegate {};
