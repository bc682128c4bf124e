/*
 * Registers the section-count command; its base class does the handling.
 */
#include "app/elements/davoTableSetSectionCountCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetSectionCountCallback);
