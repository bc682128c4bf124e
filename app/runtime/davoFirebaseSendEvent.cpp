/*
 * Turns a script call into one analytics event with two required texts, an optional label and a
 * number. False means too few arguments; true means the event was handed over.
 */
#include "app/runtime/davoFirebaseSendEvent.h"

#include "app/runtime/VAVIVE.h"
#include "platform/analytics/Analytics.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFirebaseSendEvent);

ScriptValue davoFirebaseSendEvent::handleWithArguments(const ScriptArguments& arguments) {
    // The count includes the command name at index 0, so 4 covers event name, category and action.
    if (!hasEnoughArguments(arguments, 4, "davoFirebaseSendEvent")) return VAVIVE::jsFalse();
    Value::Dictionary parameters{{"category", VAVIVE::NSStringWithJSValue(arguments[2])},
                                 {"action", VAVIVE::NSStringWithJSValue(arguments[3])}};
    if (arguments.size() >= 5) parameters.set("label", VAVIVE::NSStringWithJSValue(arguments[4]));
    // Size 6 means index 5 exists; a call of size 5 has a label but still sends -1.0.
    parameters.set("value", arguments.size() >= 6 ? VAVIVE::doubleWithJSValue(arguments[5]) : -1.0);
    Analytics::shared().logEvent(VAVIVE::NSStringWithJSValue(arguments[1]), Value(std::move(parameters)));
    return VAVIVE::jsTrue();
}
