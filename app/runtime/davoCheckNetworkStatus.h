#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoCheckNetworkStatus"): whether the network may be used.
class davoCheckNetworkStatus : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
