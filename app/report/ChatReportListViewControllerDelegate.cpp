/*
 * Makes the chat report page's delegate class known to the class registry.
 */
#include "app/report/ChatReportListViewControllerDelegate.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(ChatReportListViewControllerDelegate);
