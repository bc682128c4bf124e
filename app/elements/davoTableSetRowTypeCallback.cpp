/*
 * Registers the row-type command, which adds nothing to its base.
 */
#include "app/elements/davoTableSetRowTypeCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetRowTypeCallback);
