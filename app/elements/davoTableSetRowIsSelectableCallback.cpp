/*
 * Registers the selectable-row command, which inherits its handling from the template.
 */
#include "app/elements/davoTableSetRowIsSelectableCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetRowIsSelectableCallback);
