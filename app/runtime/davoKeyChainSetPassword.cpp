/*
 * Stores a new password in the key chain item whose id the script passes, and answers whether the
 * item accepted it.
 */
#include "app/runtime/davoKeyChainSetPassword.h"

#include "app/runtime/DAVOKeyChainManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoKeyChainSetPassword);

ScriptValue davoKeyChainSetPassword::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3, "davoKeyChainSetPassword")) return VAVIVE::jsFalse();
    auto keyChainID = VAVIVE::unsignedIntegerWithJSValue(arguments[1]);
    auto keyChain = DAVOKeyChainManager::instance().keyChainWithID(keyChainID);
    // An unknown id creates no item; it is logged and answered with false.
    if (!keyChain) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "davoKeyChainSetPassword: KeyChain '%d' doesn't exist", {static_cast<int>(keyChainID)}));
        return VAVIVE::jsFalse();
    }
    // The password is converted only once the item is found, and it is not part of the alert text
    // above.
    return VAVIVE::jsValueWithBool(keyChain->setPassword(VAVIVE::NSStringWithJSValue(arguments[2])));
}
