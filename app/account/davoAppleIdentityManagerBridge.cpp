/*
 * Connects a script command to AppleIdentityManager, which keeps the function for later redirects.
 * The command is read from index 1 and the callback from index 2; a short call or another command
 * answers false and leaves the registered callback as it was.
 */
#include "app/account/davoAppleIdentityManagerBridge.h"

#include "app/account/AppleIdentityManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoAppleIdentityManagerBridge);

ScriptValue davoAppleIdentityManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoAppleIdentityManagerBridge")) return VAVIVE::jsFalse();
    std::string command = VAVIVE::NSStringWithJSValue(arguments[1]);
    if (command != "setRedirectCallback") {
        DAVOLogManager::logInfo("Invalid command " + command);
        return VAVIVE::jsFalse();
    }
    if (!hasEnoughArguments(arguments, 3, "davoAppleIdentityManagerBridge")) return VAVIVE::jsFalse();
    AppleIdentityManager::setRedirectCallback(arguments[2]);
    return VAVIVE::jsTrue();
}
