#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetBecomeActiveStateCallback", fn): fn runs when the app becomes active.
class davoSetBecomeActiveStateCallback : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
