#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoIsInDebugMode"): whether this is a debug build.
class davoIsInDebugMode : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
