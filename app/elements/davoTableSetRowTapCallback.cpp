/*
 * Registers the row-tap command; the template base handles its calls.
 */
#include "app/elements/davoTableSetRowTapCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetRowTapCallback);
