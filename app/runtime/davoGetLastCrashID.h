#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetLastCrashID"): the id the web service gave the crash sent at this start,
// or null when none is known.
class davoGetLastCrashID : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
