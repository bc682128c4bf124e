/*
 * Enters the command in the class registry; its constructor is in the header.
 */
#include "app/hybrid/davoSetSignOutFromOldHubCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetSignOutFromOldHubCallback);
