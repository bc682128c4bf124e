/*
 * Hands the script's function to the DAVO instance; a call without one leaves the current function
 * in place.
 */
#include "app/events/davoSetOpenCustomURLCallback.h"

#include "app/runtime/DAVO.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetOpenCustomURLCallback);

ScriptValue davoSetOpenCustomURLCallback::handleWithArguments(const ScriptArguments& arguments) {
    if (hasEnoughArguments(arguments, 2, "davoSetOpenCustomURLCallback"))
        DAVO::instance().setExtensionCallback(arguments[1]);
    return ScriptValue();
}
