#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetPlatformName"): "iPad" on a tablet, "iPhone" otherwise.
class davoGetPlatformName : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
