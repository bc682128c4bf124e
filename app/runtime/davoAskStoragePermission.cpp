/*
 * Reports storage access as granted without asking the system. The callback runs inside the call,
 * so script code after davoCall already sees its effects.
 */
#include "app/runtime/davoAskStoragePermission.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoAskStoragePermission);

ScriptValue davoAskStoragePermission::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoAskStoragePermission")) return VAVIVE::jsFalse();
    VAVIVE::callFunction(arguments[1], {Value(true)});
    return VAVIVE::jsTrue();
}
