#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoResignFirstResponders"): whatever holds the keyboard focus gives it up; true.
class davoResignFirstResponders : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
