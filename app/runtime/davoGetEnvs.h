#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetEnvs"): the eleven build-environment values as an object of texts.
class davoGetEnvs : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
