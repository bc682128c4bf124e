/*
 * Passes the call to the shared request manager and answers true, whether or not there was
 * anything to cancel.
 */
#include "app/runtime/davoNetworkCancelAllRequests.h"

#include "app/runtime/DAVONetworkRequestManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoNetworkCancelAllRequests);

ScriptValue davoNetworkCancelAllRequests::handleWithArguments(const ScriptArguments&) {
    DAVONetworkRequestManager::instance().cancelAllRequests();
    return VAVIVE::jsTrue();
}
