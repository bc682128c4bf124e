/*
 * Reads the password of the key chain item whose id the script passes. Null means too few
 * arguments or an unknown id.
 */
#include "app/runtime/davoKeyChainGetPassword.h"

#include "app/runtime/DAVOKeyChainManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoKeyChainGetPassword);

ScriptValue davoKeyChainGetPassword::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoKeyChainGetPassword")) return VAVIVE::jsNull();
    auto keyChainID = VAVIVE::unsignedIntegerWithJSValue(arguments[1]);
    auto keyChain = DAVOKeyChainManager::instance().keyChainWithID(keyChainID);
    // An id that finds no item must stop here, since the item is dereferenced below.
    if (!keyChain) {
        // The alert carries only the id, so no password text reaches the log from here.
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "davoKeyChainGetPassword: KeyChain '%d' doesn't exist", {static_cast<int>(keyChainID)}));
        return VAVIVE::jsNull();
    }
    return VAVIVE::jsValueWithNSString(keyChain->password());
}
