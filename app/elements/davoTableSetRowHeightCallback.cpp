/*
 * Registers the row-height command; the template base handles its calls.
 */
#include "app/elements/davoTableSetRowHeightCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetRowHeightCallback);
