/*
 * Keeps the script's function in the runtime, for native code to have the scripts log their stack;
 * setting it logs nothing by itself. A missing argument answers false.
 */
#include "app/runtime/davoSetLogJavascriptStackTraceCallback.h"

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetLogJavascriptStackTraceCallback);

ScriptValue davoSetLogJavascriptStackTraceCallback::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoSetLogJavascriptStackTraceCallback")) return VAVIVE::jsFalse();
    DAVO::instance().setLogJavascriptStackTraceCallback(arguments[1]);
    return VAVIVE::jsTrue();
}
