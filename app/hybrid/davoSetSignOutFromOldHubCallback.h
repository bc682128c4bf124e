#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetSignOutFromOldHubCallback", fn): the function called when the new app signs out of the
// classic product.
class davoSetSignOutFromOldHubCallback : public HybridCallbackCommand {
public:
    davoSetSignOutFromOldHubCallback()
        : HybridCallbackCommand(&ReactNativeManager::setSignOutFromOldHubCallback,
                                "davoSetSignOutFromOldHubCallback") {}
};
