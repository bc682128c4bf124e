#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetDisplayClassicCallback", fn): the function called after the new app closed at its own
// request.
class davoSetDisplayClassicCallback : public HybridCallbackCommand {
public:
    davoSetDisplayClassicCallback()
        : HybridCallbackCommand(&ReactNativeManager::setDisplayClassicCallback,
                                "davoSetDisplayClassicCallback") {}
};
