/*
 * Puts the script's function into the runtime's background slot, separate from the become-active
 * one. Too few arguments answer false before the runtime is touched.
 */
#include "app/runtime/davoSetEnteringBackgroundStateCallback.h"

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetEnteringBackgroundStateCallback);

ScriptValue davoSetEnteringBackgroundStateCallback::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoSetEnteringBackgroundStateCallback")) return VAVIVE::jsFalse();
    DAVO::instance().setBackgroundCallback(arguments[1]);
    return VAVIVE::jsTrue();
}
