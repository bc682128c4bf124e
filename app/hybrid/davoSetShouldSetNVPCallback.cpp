/*
 * Registers the command; HybridCallbackCommand supplies the handling, using the
 * setShouldSetNVPCallback setter.
 */
#include "app/hybrid/davoSetShouldSetNVPCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetShouldSetNVPCallback);
