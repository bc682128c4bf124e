/*
 * Asks DAVOPermissionManager for contacts access and passes the answer to the script callback. The
 * lambda holds its own copy of the callback, because the user may answer after this call has
 * returned.
 */
#include "app/runtime/davoAskReadContactPermission.h"

#include "app/runtime/DAVOPermissionManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoAskReadContactPermission);

ScriptValue davoAskReadContactPermission::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoAskReadContactPermission")) return VAVIVE::jsFalse();
    DAVOPermissionManager::hasContactPermissions(
        [callback = arguments[1]](bool granted) { VAVIVE::callFunction(callback, {Value(granted)}); }, true);
    return VAVIVE::jsTrue();
}
