/*
 * Logs an event whose name the script chooses, with a single "method" parameter taken from the
 * next argument.
 */
#include "app/runtime/davoFirebaseSendSignIn.h"

#include "app/runtime/VAVIVE.h"
#include "platform/analytics/Analytics.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFirebaseSendSignIn);

ScriptValue davoFirebaseSendSignIn::handleWithArguments(const ScriptArguments& arguments) {
    // Three counts the command name, the event name and the method; with fewer, nothing is logged.
    if (!hasEnoughArguments(arguments, 3, "davoFirebaseSendSignIn")) return VAVIVE::jsFalse();
    Analytics::shared().logEvent(VAVIVE::NSStringWithJSValue(arguments[1]),
                                 Value::Dictionary{{"method", VAVIVE::NSStringWithJSValue(arguments[2])}});
    return VAVIVE::jsTrue();
}
