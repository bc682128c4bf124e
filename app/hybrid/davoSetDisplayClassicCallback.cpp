/*
 * Registers the command; HybridCallbackCommand supplies the handling, using the display-classic
 * setter.
 */
#include "app/hybrid/davoSetDisplayClassicCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetDisplayClassicCallback);
