#pragma once

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

// The expense rows under the page name of international per diem expenses; it shows every row as the expense
// page does.
class PerDiemInternationalListViewControllerDelegate : public ExpenseListViewControllerDelegate {};
