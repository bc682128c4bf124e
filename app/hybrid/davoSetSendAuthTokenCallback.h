#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetSendAuthTokenCallback", fn): the function that receives an auth token from the new app.
class davoSetSendAuthTokenCallback : public HybridCallbackCommand {
public:
    davoSetSendAuthTokenCallback()
        : HybridCallbackCommand(&ReactNativeManager::setSendAuthTokenCallback,
                                "davoSetSendAuthTokenCallback") {}
};
