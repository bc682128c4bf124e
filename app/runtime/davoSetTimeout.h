#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetTimeout", fn, milliseconds): calls fn once on the main loop after the delay, never
// inside this call. There is no way to cancel it.
class davoSetTimeout : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
