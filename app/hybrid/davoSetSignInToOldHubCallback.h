#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetSignInToOldHubCallback", fn): the function that receives the new app's sign-in to the
// classic product.
class davoSetSignInToOldHubCallback : public HybridCallbackCommand {
public:
    davoSetSignInToOldHubCallback()
        : HybridCallbackCommand(&ReactNativeManager::setSignInToOldHubCallback,
                                "davoSetSignInToOldHubCallback") {}
};
