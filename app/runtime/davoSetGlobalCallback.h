#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetGlobalCallback", name, fn): the callback of the scan button ("capturely"), the GPS
// button ("gps") or of a modal closed natively ("dismissModal"). Always answers false.
class davoSetGlobalCallback : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
