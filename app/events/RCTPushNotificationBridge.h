#pragma once

#include <vector>

#include "platform/jshost/RCTBridgeModule.h"

// The new app's module "PushNotificationBridge": the new app tells us it has finished with a
// background push. Called on the serial queue the host makes for the module.
class RCTPushNotificationBridge : public RCTBridgeModule {
public:
    static std::vector<RCTMethod> methodsToExport();

    // Script method finishBackgroundProcessing(): completes the background push being processed.
    Value finishBackgroundProcessing(const RCTMethodCall& call);
};
