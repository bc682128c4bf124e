/*
 * Exchanges a store name and username for a numeric id. The other key chain commands take that id,
 * so scripts call this one first.
 */
#include "app/runtime/davoKeyChainGetChain.h"

#include "app/runtime/DAVOKeyChainManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoKeyChainGetChain);

ScriptValue davoKeyChainGetChain::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3, "davoKeyChainGetChain")) return VAVIVE::jsNull();
    std::string storeName = VAVIVE::NSStringWithJSValue(arguments[1]);
    std::string username = VAVIVE::NSStringWithJSValue(arguments[2]);
    auto keyChain = DAVOKeyChainManager::instance().keyChainInStore(storeName, username);
    if (!keyChain) {
        // The arguments follow the order of the '%@' marks: username first, then store, the
        // reverse of the lookup call.
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "davoKeyChainGetChain: KeyChain '%@' doesn't exist in store '%@'", {username, storeName}));
        return VAVIVE::jsNull();
    }
    // Only the number goes to the script; the item object stays on the native side.
    return VAVIVE::jsValueWithUnsignedInteger(keyChain->keyChainID());
}
