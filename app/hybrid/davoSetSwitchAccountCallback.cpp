/*
 * Enters the account switch command in the class registry, nothing more.
 */
#include "app/hybrid/davoSetSwitchAccountCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetSwitchAccountCallback);
