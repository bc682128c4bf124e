#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetPlatformVersion"): the operating system's version text.
class davoGetPlatformVersion : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
