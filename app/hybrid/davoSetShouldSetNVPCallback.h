#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetShouldSetNVPCallback", fn): the function called after such a close when the new app asks
// for it.
class davoSetShouldSetNVPCallback : public HybridCallbackCommand {
public:
    davoSetShouldSetNVPCallback()
        : HybridCallbackCommand(&ReactNativeManager::setShouldSetNVPCallback, "davoSetShouldSetNVPCallback") {
    }
};
