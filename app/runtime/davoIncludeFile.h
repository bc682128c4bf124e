#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoIncludeFile", path): evaluates that script file; answers its completion value.
class davoIncludeFile : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
