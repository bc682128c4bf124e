/*
 * Asks DAVONetworkManager at the moment of the call and returns its answer as a script boolean,
 * reading no arguments.
 */
#include "app/runtime/davoCheckNetworkStatus.h"

#include "app/runtime/DAVONetworkManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoCheckNetworkStatus);

ScriptValue davoCheckNetworkStatus::handleWithArguments(const ScriptArguments&) {
    return VAVIVE::jsValueWithBool(DAVONetworkManager::instance().isNetworkAvailable());
}
