/*
 * Stores the script's function in the runtime singleton for later; nothing is called here. Without
 * the argument it answers false and the stored callback stays.
 */
#include "app/runtime/davoSetBecomeActiveStateCallback.h"

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetBecomeActiveStateCallback);

ScriptValue davoSetBecomeActiveStateCallback::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoSetBecomeActiveStateCallback")) return VAVIVE::jsFalse();
    DAVO::instance().setBecomeActiveCallback(arguments[1]);
    return VAVIVE::jsTrue();
}
