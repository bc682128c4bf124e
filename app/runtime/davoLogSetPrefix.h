#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoLogSetPrefix", prefix): puts the prefix in front of every later message.
class davoLogSetPrefix : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
