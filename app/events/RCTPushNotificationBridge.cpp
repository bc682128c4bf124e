/*
 * Exports one script method to the new app and forwards its calls to the shared
 * PushNotificationManager.
 */
#include "app/events/RCTPushNotificationBridge.h"

#include "app/events/PushNotificationManager.h"
#include "platform/jshost/RCTModuleRegistry.h"

TALLYVANE_REGISTER_MODULE(RCTPushNotificationBridge, "PushNotificationBridge");

std::vector<RCTMethod> RCTPushNotificationBridge::methodsToExport() {
    return {RCTMethod::of<RCTPushNotificationBridge>("finishBackgroundProcessing", 0, RCTMethodKind::Async,
                                                     &RCTPushNotificationBridge::finishBackgroundProcessing)};
}

Value RCTPushNotificationBridge::finishBackgroundProcessing(const RCTMethodCall&) {
    PushNotificationManager::sharedManager().finishBackgroundProcessing();
    // An empty result: the script cannot tell from it whether a background push was being
    // processed.
    return Value();
}
