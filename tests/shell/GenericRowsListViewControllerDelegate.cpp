/*
 * Registers the generic-row tests' list delegate under its class name.
 */
#include "tests/shell/GenericRowsListViewControllerDelegate.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(GenericRowsListViewControllerDelegate);
