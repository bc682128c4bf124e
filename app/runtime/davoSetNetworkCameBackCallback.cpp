#include "app/runtime/davoSetNetworkCameBackCallback.h"

#include "app/runtime/DAVONetworkManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetNetworkCameBackCallback);

ScriptValue davoSetNetworkCameBackCallback::handleWithArguments(const ScriptArguments& arguments) {
    // Without an argument the callback becomes undefined, which is never called.
    DAVONetworkManager::instance().setNetworkConnectionCameBackCallback(arguments[1]);
    return VAVIVE::jsTrue();
}
