/*
 * Answers the store name of the key chain item whose id the script passes.
 */
#include "app/runtime/davoKeyChainGetStoreName.h"

#include "app/runtime/DAVOKeyChainManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoKeyChainGetStoreName);

ScriptValue davoKeyChainGetStoreName::handleWithArguments(const ScriptArguments& arguments) {
    // Too few arguments answer false, while an unknown id answers null below; scripts that compare
    // strictly see two different results.
    if (!hasEnoughArguments(arguments, 2, "davoKeyChainGetStoreName")) return VAVIVE::jsFalse();
    auto keyChainID = VAVIVE::unsignedIntegerWithJSValue(arguments[1]);
    auto keyChain = DAVOKeyChainManager::instance().keyChainWithID(keyChainID);
    // This test guards the dereference at the end; the alert names the id that was not found.
    if (!keyChain) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "davoKeyChainGetStoreName: KeyChain '%d' doesn't exist", {static_cast<int>(keyChainID)}));
        return VAVIVE::jsNull();
    }
    return VAVIVE::jsValueWithNSString(keyChain->storeName());
}
