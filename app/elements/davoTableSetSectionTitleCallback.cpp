/*
 * Registers the section-title command, whose handling comes from its template base.
 */
#include "app/elements/davoTableSetSectionTitleCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoTableSetSectionTitleCallback);
