#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetSwitchAccountCallback", fn): the function that receives the new app's account switch.
class davoSetSwitchAccountCallback : public HybridCallbackCommand {
public:
    davoSetSwitchAccountCallback()
        : HybridCallbackCommand(&ReactNativeManager::setSwitchAccountCallback,
                                "davoSetSwitchAccountCallback") {}
};
