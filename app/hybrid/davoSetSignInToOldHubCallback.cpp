/*
 * Registers the command; HybridCallbackCommand supplies the handling, using the
 * setSignInToOldHubCallback setter.
 */
#include "app/hybrid/davoSetSignInToOldHubCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetSignInToOldHubCallback);
