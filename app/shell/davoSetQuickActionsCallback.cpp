/*
 * Passes the script's function, argument 1 after the command name, to the shared DAVO instance; a
 * call with too few arguments is answered false.
 */
#include "app/shell/davoSetQuickActionsCallback.h"

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetQuickActionsCallback);

ScriptValue davoSetQuickActionsCallback::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoSetQuickActionsCallback")) return VAVIVE::jsFalse();
    DAVO::instance().setQuickActionCallback(arguments[1]);
    return VAVIVE::jsTrue();
}
