/*
 * Registers the load-row command, whose handling comes from its template base.
 */
#include "app/elements/davoTableSetLoadRowCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetLoadRowCallback);
