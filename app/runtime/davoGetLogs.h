#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoGetLogs", callback): later calls back with the log buffer as a JSON array.
class davoGetLogs : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
