#pragma once

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The expense rows under the page name of per diem expenses; it shows every row as the expense page does.
class PerDiemListViewControllerDelegate : public ExpenseListViewControllerDelegate {};
