/*
 * Reports the screen a script names to analytics, under a fixed event name and with one parameter.
 */
#include "app/runtime/davoFirebaseSendView.h"

#include "app/runtime/VAVIVE.h"
#include "platform/analytics/Analytics.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFirebaseSendView);

ScriptValue davoFirebaseSendView::handleWithArguments(const ScriptArguments& arguments) {
    // Two counts the command name and the screen name; a call without the latter logs nothing and
    // answers false.
    if (!hasEnoughArguments(arguments, 2, "davoFirebaseSendView")) return VAVIVE::jsFalse();
    Analytics::shared().logEvent(
        "screen_view", Value::Dictionary{{"screen_name", VAVIVE::NSStringWithJSValue(arguments[1])}});
    return VAVIVE::jsTrue();
}
