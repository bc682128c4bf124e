/*
 * Registers the row-count command; its base class does the handling.
 */
#include "app/elements/davoTableSetRowCountCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetRowCountCallback);
