#pragma once

#include <vector>

#include "platform/jshost/RCTBridgeModule.h"

// The new app's module "ReactNativeHybridApp": each method forwards to the operation of the same
// name of ReactNativeManagerWrapper. Its async and promise methods run on the module's own queue.
class ReactNativeHybridApp : public RCTBridgeModule {
public:
    static std::vector<RCTMethod> methodsToExport();

    Value isHybridApp(const RCTMethodCall& call);
    Value shouldUseStaging(const RCTMethodCall& call);
    Value closeReactNativeApp(const RCTMethodCall& call);
    Value completeOnboarding(const RCTMethodCall& call);
    Value switchAccount(const RCTMethodCall& call);
    Value sendAuthToken(const RCTMethodCall& call);
    Value getHybridAppSettings(const RCTMethodCall& call);
    Value getInitialURL(const RCTMethodCall& call);
    Value onURLListenerAdded(const RCTMethodCall& call);
    Value signInToOldHub(const RCTMethodCall& call);
    Value signOutFromOldHub(const RCTMethodCall& call);
    Value clearOldHubAfterSignOut(const RCTMethodCall& call);
};
