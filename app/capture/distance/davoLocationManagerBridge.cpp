/*
 * Routes one script command to the location service. handleWithArguments picks a row of the
 * subCommands table by name, checks that row's argument count and runs its function, which
 * converts the script values, calls LocationManager and wraps the answer for the scripts. The
 * table is the only state here. A rejected call gets the same false that an operation may itself
 * return, so scripts cannot tell the two apart by the value.
 */
#include "app/capture/distance/davoLocationManagerBridge.h"

#include <functional>
#include <map>
#include <string>

#include "app/capture/distance/LocationManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoLocationManagerBridge);

namespace {
constexpr const char* kCommand = "davoLocationManagerBridge";

struct SubCommand {
    // The functions in the table index the arguments without checking, so this must be at least
    // the highest index used plus one.
    int required;  // the argument count it needs, command name included
    std::function<ScriptValue(const ScriptArguments&)> run;
};

ScriptValue boolean(bool value) {
    return VAVIVE::jsValueWithBool(value);
}

const std::map<std::string, SubCommand>& subCommands() {
    // Built once, on first use. Adding an operation takes only a new row here, as the dispatch
    // code knows no names.
    static const std::map<std::string, SubCommand> table{
        {"isLocationEnabled",
         {2, [](const auto&) { return boolean(LocationManager::isLocationServicesEnabled()); }}},
        {"isLocationAuthorized", {2, [](const auto&) { return boolean(LocationManager::isAuthorized()); }}},
        {"setAuthorizationPromptResponse",
         {3,
          [](const auto& arguments) {
              return boolean(
                  LocationManager::setAuthorizationPromptResponse(VAVIVE::NSStringWithJSValue(arguments[2])));
          }}},
        {"getAuthorizationPromptResponse",
         {2,
          [](const auto&) {
              // With no stored response the script gets an empty string, not null.
              return VAVIVE::jsValueWithNSString(
                  Value(LocationManager::authorizationPromptResponse().value_or("")));
          }}},
        {"getLocation",
         {3,
          [](const auto& arguments) {
              return boolean(LocationManager::shared().getLocation(arguments[2]));
          }}},
        {"subscribeToLocationUpdates",
         {2, [](const auto&) { return boolean(LocationManager::shared().subscribeToLocationUpdates()); }}},
        {"unsubscribeFromLocationUpdates",
         {2,
          [](const auto&) { return boolean(LocationManager::shared().unsubscribeFromLocationUpdates()); }}},
        {"setLocationMonitor",
         {3,
          [](const auto& arguments) {
              return boolean(LocationManager::shared().setLocationMonitor(arguments[2]));
          }}},
        {"reverseGeocode",
         {5,
          [](const auto& arguments) {
              // Latitude is argument 2, longitude 3 and the callback 4, hence the required count
              // of 5. The callback is passed on as the raw script value.
              return boolean(LocationManager::shared().reverseGeocode(VAVIVE::doubleWithJSValue(arguments[2]),
                                                                      VAVIVE::doubleWithJSValue(arguments[3]),
                                                                      arguments[4]));
          }}},
        {"isTrackingLocation",
         {2, [](const auto&) { return boolean(LocationManager::shared().isTrackingLocation()); }}},
        {"setEnableLocationServicesTaskIsHidden",
         {3,
          [](const auto& arguments) {
              return boolean(LocationManager::setEnableLocationServicesTaskIsHidden(
                  VAVIVE::boolWithJSValue(arguments[2])));
          }}},
        {"getEnableLocationServicesTaskIsHidden",
         {2, [](const auto&) { return boolean(LocationManager::enableLocationServicesTaskIsHidden()); }}},
    };
    return table;
}
}  // namespace

ScriptValue davoLocationManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    // Guards the read of argument 1 below; the operation's own count is not known until its row is
    // found.
    if (!hasEnoughArguments(arguments, 2, kCommand)) return VAVIVE::jsFalse();
    std::string name = VAVIVE::NSStringWithJSValue(arguments[1]);
    auto found = subCommands().find(name);
    if (found == subCommands().end()) {
        DAVOLogManager::logInfo(std::string("Invalid command [") + kCommand + "] " + name);
        return VAVIVE::jsFalse();
    }
    // A reverseGeocode call with 4 arguments passes the first check and stops here, before its
    // function could read index 4.
    if (!hasEnoughArguments(arguments, found->second.required, kCommand)) return VAVIVE::jsFalse();
    return found->second.run(arguments);
}
