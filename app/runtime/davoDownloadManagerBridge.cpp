/*
 * Routes two script commands to the shared DownloadManager: one hands it a callback, the other a
 * completion message. The command word must match exactly; an unknown one is logged and answered
 * with false.
 */
#include "app/runtime/davoDownloadManagerBridge.h"

#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DownloadManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoDownloadManagerBridge);

ScriptValue davoDownloadManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    std::string command = VAVIVE::NSStringWithJSValue(arguments[1]);
    if (command == "setDownloadCallback") {
        DownloadManager::shared().setDownloadCallback(arguments[2]);
        return VAVIVE::jsTrue();
    }
    if (command == "onDownloadComplete") {
        // The message arrives as JSON text and is parsed here, so DownloadManager receives a
        // native value.
        Value message(AppUtils::convertJsonStringToDictionary(VAVIVE::NSStringWithJSValue(arguments[2])));
        DownloadManager::shared().onDownloadComplete(message);
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Invalid command [davoDownloadManagerBridge] " + command);
    return VAVIVE::jsFalse();
}
