#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetShouldUseStagingCallback", fn): the function that receives the new app's staging flag.
class davoSetSetIsStagingCallback : public HybridCallbackCommand {
public:
    davoSetSetIsStagingCallback()
        : HybridCallbackCommand(&ReactNativeManager::setShouldUseStagingCallback,
                                "davoSetShouldUseStagingCallback") {}
};
