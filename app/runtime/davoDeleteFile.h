#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoDeleteFile", path): removes a data file and forgets its cached text.
class davoDeleteFile : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
