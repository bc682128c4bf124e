#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoSetLogJavascriptStackTraceCallback", fn): fn makes the scripts log their stack.
class davoSetLogJavascriptStackTraceCallback : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
