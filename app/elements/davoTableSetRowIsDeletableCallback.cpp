/*
 * Registers the deletable-row command, which inherits its handling from the template.
 */
#include "app/elements/davoTableSetRowIsDeletableCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetRowIsDeletableCallback);
