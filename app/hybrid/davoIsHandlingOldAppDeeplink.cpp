/*
 * Registers a command that answers without reading its arguments or any state.
 */
#include "app/hybrid/davoIsHandlingOldAppDeeplink.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoIsHandlingOldAppDeeplink);

ScriptValue davoIsHandlingOldAppDeeplink::handleWithArguments(const ScriptArguments&) {
    return VAVIVE::jsFalse();
}
