/*
 * Registers the row-delete command, which adds nothing to its base.
 */
#include "app/elements/davoTableSetRowDeleteCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetRowDeleteCallback);
