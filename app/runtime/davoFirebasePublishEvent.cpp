/*
 * Sends a named analytics event with a numeric user id and answers null whether or not anything
 * was sent.
 */
#include "app/runtime/davoFirebasePublishEvent.h"

#include "app/runtime/VAVIVE.h"
#include "platform/analytics/Analytics.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFirebasePublishEvent);

ScriptValue davoFirebasePublishEvent::handleWithArguments(const ScriptArguments& arguments) {
    // Both positions are read; without them there is no event to send.
    if (arguments.size() < 3) return VAVIVE::jsNull();
    std::string name = VAVIVE::NSStringWithJSValue(arguments[1]);
    double userID = VAVIVE::doubleWithJSValue(arguments[2]);
    // An empty name or a user id of 0, which a script null also converts to, sends nothing.
    if (!name.empty() && userID != 0)
        Analytics::shared().logEvent(name, Value::Dictionary{{"user_id", userID}});
    return VAVIVE::jsNull();
}
