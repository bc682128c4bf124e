/*
 * Maps the scripts' notification sub-commands onto the shared PushNotificationManager. The handler
 * checks the argument count, finds the name in a table and runs that row's function, which
 * converts the raw script argument to what the manager takes and the result back to a script
 * value. Callbacks are handed on unconverted. The bridge has no state of its own, so results of
 * one call affect the next only through the manager.
 */
#include "app/events/davoPushNotificationManagerBridge.h"

#include <functional>
#include <optional>
#include <string>

#include "app/events/PushNotificationManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoPushNotificationManagerBridge);

namespace {
// Undefined is no identifier either: taken as text it would make every such device the
// named user "undefined".
bool isMissing(const ScriptValue& value) {
    return VAVIVE::jsValueIsNull(value) || VAVIVE::jsValueIsUndefined(value);
}

using Run = std::function<ScriptValue(PushNotificationManager& manager, const ScriptValue& argument)>;

ScriptValue answered(bool value) {
    return VAVIVE::jsValueWithBool(value);
}

// The sub-commands in the order they are compared.
const std::pair<const char*, Run> kSubCommands[] = {
    {"registerOnStartup",
     [](PushNotificationManager& manager, const ScriptValue& userID) {
         // A missing identifier is allowed here and passed on as none, and the answer is still
         // true; "register" below refuses the same input.
         manager.registerOnStartupWith(
             isMissing(userID) ? std::nullopt : std::optional(VAVIVE::NSStringWithJSValue(userID)));
         return answered(true);
     }},
    {"hasAuthorizationPromptBeenShown",
     [](PushNotificationManager& manager, const ScriptValue&) {
         return answered(manager.hasAuthorizationPromptBeenShown());
     }},
    {"pushNotificationsAreEnabled",
     [](PushNotificationManager& manager, const ScriptValue&) {
         return answered(manager.pushNotificationsAreEnabled());
     }},
    {"register",
     [](PushNotificationManager& manager, const ScriptValue& userID) {
         // Checked before the conversion to text, since afterwards a missing identifier could not
         // be told from a real one.
         if (isMissing(userID)) {
             DAVOLogManager::logHmmm("[DavoPushNotificationManagerBridge] register - Invalid userID");
             return answered(false);
         }
         manager.registerWith(VAVIVE::NSStringWithJSValue(userID));
         return answered(true);
     }},
    {"deregister",
     [](PushNotificationManager& manager, const ScriptValue& callback) {
         manager.deregisterWithCallback(callback);
         // True says the request was handed to the manager. It carries nothing about the outcome
         // of the deregistration, for which the script passes its callback.
         return answered(true);
     }},
    {"logout",
     [](PushNotificationManager& manager, const ScriptValue&) {
         manager.logout();
         return answered(true);
     }},
    {"setOnNotificationReceived",
     [](PushNotificationManager& manager, const ScriptValue& callback) {
         manager.setOnNotificationReceivedCallback(callback);
         return answered(true);
     }},
    {"setOnNotificationSelected",
     [](PushNotificationManager& manager, const ScriptValue& callback) {
         manager.setOnNotificationSelectedCallback(callback);
         return answered(true);
     }},
    {"showLocalNotification",
     [](PushNotificationManager& manager, const ScriptValue& json) {
         // The manager is given a dictionary in every case: input that yields none, or yields
         // another kind of value such as an array, is replaced by an empty one. The script still
         // gets true, so it cannot detect malformed input from the answer.
         std::optional<Value> request = VAVIVE::dictionaryWithJSValue(json);
         manager.showLocalNotificationWithJsNotification(
             request && request->isDictionary() ? *request : Value(Value::Dictionary()));
         return answered(true);
     }},
    {"getChannelID",
     [](PushNotificationManager& manager, const ScriptValue&) {
         return VAVIVE::jsValueWithNSString(Value(manager.getChannelID()));
     }},
    {"setEnablePushNotificationsTaskIsHidden",
     [](PushNotificationManager& manager, const ScriptValue& hidden) {
         manager.setEnablePushNotificationsTaskIsHidden(VAVIVE::boolWithJSValue(hidden));
         return answered(true);
     }},
    {"getEnablePushNotificationsTaskIsHidden",
     [](PushNotificationManager& manager, const ScriptValue&) {
         return answered(manager.getEnablePushNotificationsTaskIsHidden());
     }},
};
}  // namespace

ScriptValue davoPushNotificationManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    // Three counts the bridge's name, the sub-command and its argument. Sub-commands that ignore
    // the argument, such as "getChannelID", need one too, for example null. This check is what
    // lets the lookup below pass arguments[2] without testing each row.
    if (arguments.size() < 3) {
        DAVOLogManager::logInfo("[DavoPushNotificationManagerBridge] Invalid arguments");
        return answered(false);
    }
    std::string command = VAVIVE::NSStringWithJSValue(arguments[1]);
    for (const auto& [name, run] : kSubCommands) {
        // The manager is fetched only once a name matches, so an unknown sub-command never reaches
        // it.
        if (command == name) return run(PushNotificationManager::sharedManager(), arguments[2]);
    }
    DAVOLogManager::logInfo("[DavoPushNotificationManagerBridge] Invalid command -" + command);
    return answered(false);
}
