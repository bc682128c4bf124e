/*
 * Makes the same request to DAVOPermissionManager as davoAskReadContactPermission, so the two
 * handlers should be kept in step. The callback is copied into the lambda because the answer may
 * come after this call returns.
 */
#include "app/runtime/davoAskWriteContactPermission.h"

#include "app/runtime/DAVOPermissionManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoAskWriteContactPermission);

ScriptValue davoAskWriteContactPermission::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoAskWriteContactPermission")) return VAVIVE::jsFalse();
    DAVOPermissionManager::hasContactPermissions(
        [callback = arguments[1]](bool granted) { VAVIVE::callFunction(callback, {Value(granted)}); }, true);
    return VAVIVE::jsTrue();
}
