/*
 * Turns script commands into GoogleIdentityManager calls. The argument count is checked twice
 * because only "signIn" needs a third argument; "signOut" does with two.
 */
#include "app/account/davoGoogleIdentityManagerBridge.h"

#include "app/account/GoogleIdentityManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGoogleIdentityManagerBridge);

ScriptValue davoGoogleIdentityManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoGoogleIdentityManagerBridge")) return VAVIVE::jsFalse();
    std::string command = VAVIVE::NSStringWithJSValue(arguments[1]);
    if (command == "signIn") {
        if (!hasEnoughArguments(arguments, 3, "davoGoogleIdentityManagerBridge")) return VAVIVE::jsFalse();
        GoogleIdentityManager::signIn(arguments[2]);
    } else if (command == "signOut") {
        GoogleIdentityManager::signOut();
    } else {
        DAVOLogManager::logInfo("Invalid command " + command);
        return VAVIVE::jsFalse();
    }
    // True says that the command was passed on, not that the sign-in succeeded: its outcome goes
    // to the callback.
    return VAVIVE::jsTrue();
}
