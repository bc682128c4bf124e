/*
 * Enters the delegate, a subclass without members, in the class registry.
 */
#include "app/report/NonOwnedReportListViewControllerDelegate.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(NonOwnedReportListViewControllerDelegate);
