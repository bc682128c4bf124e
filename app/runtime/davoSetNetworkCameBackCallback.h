#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetNetworkCameBackCallback", callback): the function called when the network
// becomes reachable after it was not.
class davoSetNetworkCameBackCallback : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
