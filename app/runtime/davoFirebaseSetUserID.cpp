/*
 * Passes a script's text to the shared analytics object as the user id.
 */
#include "app/runtime/davoFirebaseSetUserID.h"

#include "app/runtime/VAVIVE.h"
#include "platform/analytics/Analytics.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFirebaseSetUserID);

ScriptValue davoFirebaseSetUserID::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoFirebaseSetUserID")) return VAVIVE::jsFalse();
    // The converted text goes on as it is; this handler does not test for an empty one.
    Analytics::shared().setUserID(VAVIVE::NSStringWithJSValue(arguments[1]));
    return VAVIVE::jsTrue();
}
