/*
 * Turns one script command into calls on the log packet syncer or the log manager, chosen by the
 * text of the second argument. A known subcommand answers true whatever its call did; an unknown
 * one is logged and answers false.
 */
#include "app/runtime/davoLogSyncerManagerBridge.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/LogSyncerManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoLogSyncerManagerBridge);

ScriptValue davoLogSyncerManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    std::string command = VAVIVE::NSStringWithJSValue(arguments[1]);
    LogSyncerManager& syncer = LogSyncerManager::shared();
    if (command == "setSendLogPacketCallback") {
        syncer.setSendLogPacketCallback(arguments[2]);
    } else if (command == "onSendLogPacketCompleted") {
        syncer.onSendLogPacketCompleted(VAVIVE::boolWithJSValue(arguments[2]));
    } else if (command == "tryToSendLogs") {
        syncer.tryToSendLogs(arguments[2]);
    } else if (command == "clearLogs") {
        syncer.clearLogs();
    } else if (command == "setSensitiveKeys") {
        const ScriptValue& keys = arguments[2];
        // Null and undefined are passed on as nullopt, which stays distinct from an empty array:
        // [] reaches the log manager as an empty list.
        if (VAVIVE::jsValueIsNull(keys) || VAVIVE::jsValueIsUndefined(keys)) {
            DAVOLogManager::setSensitiveKeys(std::nullopt);
        } else if (keys.isArray()) {
            std::vector<std::string> list;
            // Elements are turned into text, so [1, "pin"] gives the keys "1" and "pin".
            for (const ScriptValue& key : keys.arrayElements()) list.push_back(key.toString());
            DAVOLogManager::setSensitiveKeys(list);
        }
        // Any other value is no list of keys; the keys in force stay, rather than none at all.
    } else {
        DAVOLogManager::logInfo("Invalid command " + command);
        return VAVIVE::jsFalse();
    }
    return VAVIVE::jsTrue();
}
