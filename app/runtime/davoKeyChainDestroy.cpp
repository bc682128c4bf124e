/*
 * Finds a key chain item by the id a script holds and asks the manager to destroy it. False covers
 * too few arguments, an unknown id and a failed destroy.
 */
#include "app/runtime/davoKeyChainDestroy.h"

#include "app/runtime/DAVOKeyChainManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoKeyChainDestroy);

ScriptValue davoKeyChainDestroy::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoKeyChainDestroy")) return VAVIVE::jsFalse();
    auto keyChainID = VAVIVE::unsignedIntegerWithJSValue(arguments[1]);
    auto& manager = DAVOKeyChainManager::instance();
    auto keyChain = manager.keyChainWithID(keyChainID);
    if (!keyChain) {
        // The id is narrowed to int only for the '%d' in this message; the lookup used the
        // unsigned value.
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "davoKeyChainDestroy: KeyChain '%d' doesn't exist", {static_cast<int>(keyChainID)}));
        return VAVIVE::jsFalse();
    }
    // The manager takes the item itself, not the id, so the lookup above has to come first.
    return VAVIVE::jsValueWithBool(manager.destroyKeyChain(keyChain));
}
