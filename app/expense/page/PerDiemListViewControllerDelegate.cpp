/*
 * Registers this row table's class; all behaviour comes from its base class.
 */
#include "app/expense/page/PerDiemListViewControllerDelegate.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(PerDiemListViewControllerDelegate);
