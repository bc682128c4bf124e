#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoAppendStringToFile", path, text): appends to a data file, creating it
// when missing; a state file held in memory is appended to there.
class davoAppendStringToFile : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
